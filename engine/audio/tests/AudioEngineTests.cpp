// The process-wide audio engine: the app's pause and resume around the components' pause calls,
// one-shots kept through a pause, and the output it opens and quit closes.
#include "engine/audio/AudioEngine.h"

#include "engine/audio/tests/AudioEngineFixture.h"
#include "engine/core/Application.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using audio_test::RampValue;

class AudioEngineTest : public audio_test::AudioEngineFixture {};

// Records whether a source sounds when its object hears of the app's pause and resume.
class PauseProbe : public Component {
public:
    Ref<AudioSource> source;
    std::vector<std::pair<bool, bool>> calls; // (paused, source playing)
    void OnApplicationPause(bool paused) override { calls.emplace_back(paused, source->isPlaying()); }
};

TEST_F(AudioEngineTest, TheAppPauseSilencesAndResumeContinuesWhereItWas) {
    auto source = MakeSource(RampAsset(48000));
    source->Play();
    Frames(1);
    Render(1200);

    Engine::Pause(true);
    EXPECT_TRUE(AudioEngine::IsPaused());
    EXPECT_FALSE(source->isPlaying()) << "sources report not playing during the app's pause";
    Frames(3);
    EXPECT_TRUE(Silent(2000));
    EXPECT_EQ(source->timeSamples(), 1200);

    Engine::Pause(false);
    EXPECT_FALSE(AudioEngine::IsPaused());
    EXPECT_TRUE(source->isPlaying());
    const auto out = Render(16);
    for (int j = 0; j < 16; ++j) ASSERT_NEAR(out[2 * j], RampValue(1200 + j), 1e-6f) << j;
}

TEST_F(AudioEngineTest, ComponentsSeeTheirSoundsPlayingWhenTheyHearOfPauseAndResume) {
    auto source = MakeSource(RampAsset(48000));
    auto probe = source->gameObject()->AddComponent<PauseProbe>();
    probe->source = source;
    source->Play();
    Engine::Pause(true);
    Engine::Pause(false);
    // On resume the mixer is let go first, so a resume handler never takes a sound halted by the
    // pause for a finished one (and starts it over or hands its player back).
    EXPECT_EQ(probe->calls, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}}));
}

TEST_F(AudioEngineTest, OneShotsHeldByThePauseAreNotTakenForFinished) {
    auto source = MakeSource(nullptr);
    source->PlayOneShot(RampAsset(48000));
    Render(300);
    Engine::Pause(true);
    Frames(5); // frames that run during a pause must not free the held voice
    Engine::Pause(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(Render(1)[0], RampValue(300), 1e-6f);
}

TEST_F(AudioEngineTest, FirstUseOpensAnOutputAndQuitClosesIt) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioEngine::SetManualRender(false);
    AudioEngine::mixer();
    EXPECT_EQ(AudioEngine::Output(), Mixer::OutputMode::Silent) << "no device: the silent output keeps time";
    EXPECT_TRUE(AudioEngine::Render(10).empty()) << "an output is running";
    EXPECT_EQ(CountLogs(LogType::Error, "manual render mode"), 1);

    auto source = MakeSource(RampAsset(48000));
    source->Play();
    Engine::Quit();
    EXPECT_EQ(AudioEngine::Output(), Mixer::OutputMode::Manual);
    EXPECT_FALSE(source) << "quit destroys the scenes, and their sources with them";
    AudioEngine::mixer();
    EXPECT_EQ(AudioEngine::Output(), Mixer::OutputMode::Manual) << "not opened again while quitting";
    AudioEngine::SetManualRender(true);
}

} // namespace
} // namespace engine
