// The walking plant's body sounds as the game's bundle holds them: every movement set the general
// hub reads (footsteps by weight, damp steps, jump, landings, splash, pick-up, throw, bumps) loads
// as an effect of one or two short, mono, audible clips under full scale, the heavier footsteps
// longer than the tiny one and the hard landing longer than the soft.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace Gruvio {
namespace {

class GruvioMovementSounds : public GameBundleFixture {
protected:
    void BeforeBundle() override { engine::AudioEngine::SetManualRender(true); }
};

TEST_F(GruvioMovementSounds, EveryBodySoundLoadsShortMonoAudibleAndUnderFullScale) {
    struct Case {
        const char* set;
        size_t takes;
    };
    const Case cases[] = {
        {"plantFootstepTiny", 2},   {"plantFootstepLight", 2}, {"plantFootstepsMedium", 2},
        {"plantFootstepsHeavy", 2}, {"plantFootstepMoist", 1}, {"plantFootstepWet", 1},
        {"plantJump", 1},           {"plantLandsSoft", 1},     {"plantLandsHard", 1},
        {"plantLandsSplash", 1},    {"plantPickUp", 1},        {"plantThrown", 1},
        {"plantCollisionSoft", 1},  {"plantCollisionHard", 1},
    };
    std::map<std::string, float> lengths;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(HasSoundSet(c.set));
        auto effect = LoadSoundEffect(c.set);
        ASSERT_TRUE(effect) << "an effect";
        ASSERT_EQ(effect->Clips.size(), c.takes);
        for (const auto& clip : effect->Clips) {
            EXPECT_EQ(clip->channels(), 1);
            EXPECT_GE(clip->length(), 0.04f);
            EXPECT_LE(clip->length(), 0.6f) << "a body sound is over quickly";
            auto data = clip->data();
            ASSERT_TRUE(data);
            float peak = 0.0f;
            for (float v : data->mixerData()) peak = std::max(peak, std::fabs(v));
            EXPECT_GT(peak, 0.05f) << "audible";
            EXPECT_LT(peak, 0.9f) << "under -1 dBFS";
        }
        lengths[c.set] = effect->Clips[0]->length();
    }
    EXPECT_LT(lengths["plantFootstepTiny"], lengths["plantFootstepsHeavy"]) << "a heavy plant's step is longer";
    EXPECT_LT(lengths["plantLandsSoft"], lengths["plantLandsHard"]);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), 0);
}

} // namespace
} // namespace Gruvio
