// The music player's beat markers on a real source: playback that passes two markers between two
// updates raises one callback, and each marker fires once per pass until the track wraps.
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/kit/AudioLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Maroki {
namespace {

class MusicMarkerEdgesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
    }
};

TEST_F(MusicMarkerEdgesTest, TwoMarkersPassedInOneUpdateRaiseOneCallback) {
    std::vector<float> samples(8000 * 2, 0.1f);
    auto clip = engine::AudioClip::Create("beats", 1, 8000, samples);
    auto go = engine::GameObject::Create("music");
    auto player = go->AddComponent<MusicPlayer>();
    Frames(1);
    auto beats = engine::ScriptableObject::CreateInstance<AudioMarkerData>();
    beats->AddMarker(1000, 1);
    beats->AddMarker(2000, 1);
    beats->AddMarker(6000, 1);
    int calls = 0;
    beats->OnMarkerTrigger.Add([&calls] { ++calls; });
    auto loop = player->SetMusicTrack(clip, true);
    ASSERT_TRUE(loop && loop->source);
    player->SetAudioMarkerData(beats);
    struct Step {
        const char* what;
        int jumpTo; // the source's sample before the update
        int callsAfter;
    } steps[] = {
        {"before the first marker", 500, 0},
        {"past both the first and the second at once: one callback", 2500, 1},
        {"between the markers again: nothing new", 3000, 1},
        {"past the third", 6500, 2},
        {"wrapped to the start and past the first again", 1500, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        loop->source->SetTimeSamples(s.jumpTo);
        Frames(1);
        EXPECT_EQ(calls, s.callsAfter);
    }
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace Maroki
