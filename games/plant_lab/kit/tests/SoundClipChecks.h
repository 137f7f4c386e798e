// What the lab's sound content tests share: the game's bundle loaded with the audio rendering by
// hand, and the check every clip of the game passes (mono, its length in its range, audible and
// under -1 dBFS).
#pragma once

#include "games/plant_lab/base/tests/GameBundleFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Gruvio {

class SoundBundleFixture : public GameBundleFixture {
protected:
    void BeforeBundle() override { engine::AudioEngine::SetManualRender(true); }
};

// Run under ASSERT_NO_FATAL_FAILURE: a clip without data ends the test. `why` says why it is short.
inline void ExpectGameClip(engine::AudioClip& clip, float shortest, float longest, const char* why = "") {
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_GE(clip.length(), shortest);
    EXPECT_LE(clip.length(), longest) << why;
    auto data = clip.data();
    ASSERT_TRUE(data);
    float peak = 0.0f;
    for (float v : data->mixerData()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LT(peak, 0.9f) << "under -1 dBFS";
}

} // namespace Gruvio
