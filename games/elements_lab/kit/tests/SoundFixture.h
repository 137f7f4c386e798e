// A clean engine with the sound mixer rendered by hand and the lab's sounds looked up in a table
// of clips made in code (keys as the game's asset scope names them: "Audio/splash.wav"), each
// lookup counted.
#pragma once

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/testing/EngineFixture.h"

#include <map>
#include <string>
#include <vector>

namespace Zintra::testing {

class SoundFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        AudioManager::SetClipLookup([this](std::string_view key) -> engine::Ref<engine::AudioClip> {
            lookups.emplace_back(key);
            auto it = clips.find(std::string(key));
            return it != clips.end() ? it->second : nullptr;
        });
    }
    void TearDown() override {
        ResetStatics();
        EngineFixture::TearDown();
    }

    // A clip of `seconds` of quiet tone under the key.
    engine::Ref<engine::AudioClip> AddClip(const std::string& key, float seconds = 1.0f) {
        const int rate = 8000;
        std::vector<float> samples(size_t(seconds * float(rate)), 0.1f);
        auto clip = engine::AudioClip::Create(key, 1, rate, samples);
        clips[key] = clip;
        return clip;
    }
    int LookupsOf(const std::string& key) const {
        int n = 0;
        for (const auto& k : lookups) n += k == key;
        return n;
    }
    // Moves the mixer (and so every playing source's position) on by `seconds`.
    static void Hear(float seconds) { engine::AudioEngine::Render(int(seconds * float(engine::Mixer::kSampleRate))); }

    std::map<std::string, engine::Ref<engine::AudioClip>> clips;
    std::vector<std::string> lookups;
};

} // namespace Zintra::testing
