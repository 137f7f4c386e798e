// A clean engine whose audio renders only when a test asks (manual render mode), with helpers
// to make clip assets and sources and to read the mix.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/tests/AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::audio_test {

class AudioEngineFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::SetManualRender(true);
    }

    // A mono clip whose frame k holds RampValue(k), so each output sample names its frame.
    static Ref<AudioClip> RampAsset(int frames) {
        std::vector<float> s(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) s[i] = RampValue(i);
        return AudioClip::Create("ramp", 1, kAudioMixerRate, s);
    }
    static Ref<AudioClip> ConstantAsset(int frames, float value) {
        return AudioClip::Create("constant", 1, kAudioMixerRate,
                                 std::vector<float>(static_cast<std::size_t>(frames), value));
    }

    // A source on a new object at `position`, with `clip`, not playing on awake.
    static Ref<AudioSource> MakeSource(const Ref<AudioClip>& clip, const Vector3& position = Vector3(0),
                                       const std::string& name = "Source") {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        return source;
    }

    static std::vector<float> Render(int frames) { return AudioEngine::Render(frames); }
    // The left and right output once gain ramps have settled.
    static std::pair<float, float> Settled() {
        Render(Mixer::kBlockFrames);
        const auto out = Render(1);
        return {out[0], out[1]};
    }
    // True when every sample of `frames` rendered frames is zero.
    static bool Silent(int frames) {
        for (float s : Render(frames))
            if (s != 0.0f) return false;
        return true;
    }
};

} // namespace engine::audio_test
