// The mixer as a whole: master volume, the global pause, the audio clock, the silent real-time
// output, and controls used while an output thread renders.
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/tests/AudioTestSupport.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Mixer, MasterVolumeScalesEverything) {
    Mixer mixer;
    auto v = mixer.CreateVoice();
    v->SetClip(audio_test::ConstantClip(48000, 0.8f, 0.8f, 1));
    mixer.SetMasterVolume(0.25f);
    v->Play();
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], 0.2f);
    mixer.SetMasterVolume(7.0f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
    mixer.SetMasterVolume(0.0f);
    mixer.Render(Mixer::kBlockFrames);
    EXPECT_EQ(mixer.Render(1)[0], 0.0f);
    EXPECT_TRUE(v->isPlaying()); // silent is not stopped
}

TEST(Mixer, GlobalPauseHoldsEveryVoiceAndResumesItExactly) {
    Mixer mixer;
    auto v = mixer.CreateVoice();
    v->SetClip(audio_test::RampClip(48000));
    v->Play();
    mixer.Render(1000);
    mixer.SetPaused(true);
    EXPECT_TRUE(mixer.IsPaused());
    EXPECT_FALSE(v->isPlaying()); // the app's pause: sources report not playing
    for (float s : mixer.Render(2000)) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(v->timeSamples(), 1000);
    mixer.SetPaused(false);
    EXPECT_TRUE(v->isPlaying());
    const auto out = mixer.Render(10);
    for (int j = 0; j < 10; ++j) ASSERT_FLOAT_EQ(out[2 * j], audio_test::RampValue(1000 + j));
}

TEST(Mixer, TheAudioClockCountsRenderedFrames) {
    Mixer mixer;
    EXPECT_EQ(mixer.Output(), Mixer::OutputMode::Manual);
    mixer.Render(1000);
    mixer.Render(200);
    EXPECT_EQ(mixer.RenderedFrames(), 1200u);
    EXPECT_DOUBLE_EQ(mixer.dspTime(), 1200.0 / 48000.0);
    const auto out = mixer.Render(0);
    EXPECT_TRUE(out.empty());
}

TEST(Mixer, LoudSumsAreClippedNotWrapped) {
    Mixer mixer;
    std::vector<std::unique_ptr<AudioVoice>> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(mixer.CreateVoice());
        voices.back()->SetClip(audio_test::ConstantClip(1000, 0.9f, -0.9f, 2));
        voices.back()->Play();
    }
    const auto out = mixer.Render(10);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
}

// Polls until `done` or the deadline; true when it became true.
template <class F>
bool Eventually(F done, std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

TEST(Mixer, SilentOutputAdvancesPlaybackInRealTime) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer;
    ASSERT_EQ(mixer.OpenOutput(), Mixer::OutputMode::Silent);
    EXPECT_NE(mixer.OutputDescription().find("dummy"), std::string::npos) << mixer.OutputDescription();

    auto longVoice = mixer.CreateVoice();
    longVoice->SetClip(audio_test::ConstantClip(48000 * 20, 0.1f, 0.1f, 1));
    auto shortVoice = mixer.CreateVoice();
    shortVoice->SetClip(audio_test::ConstantClip(4800, 0.1f, 0.1f, 1)); // 0.1 s
    const auto start = std::chrono::steady_clock::now();
    longVoice->Play();
    shortVoice->Play();
    EXPECT_TRUE(shortVoice->isPlaying());

    // The short sound ends by itself, and not long before its length has passed.
    ASSERT_TRUE(Eventually([&] { return !shortVoice->isPlaying(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_TRUE(longVoice->isPlaying());

    std::this_thread::sleep_for(200ms);
    const float played = longVoice->time();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(played, 0.1f);
    EXPECT_LT(played, elapsed + 0.1); // never ahead of the wall clock by more than a block or two

    mixer.CloseOutput();
    EXPECT_EQ(mixer.Output(), Mixer::OutputMode::Manual);
    const float stopped = longVoice->time();
    std::this_thread::sleep_for(30ms);
    EXPECT_FLOAT_EQ(longVoice->time(), stopped);
}

TEST(Mixer, ControlsAreSafeWhileTheOutputThreadRenders) {
    Mixer mixer;
    ASSERT_EQ(mixer.OpenSilentOutput(), Mixer::OutputMode::Silent);
    auto asset = mixer.CreateAudioMixer("Stress");
    auto clip = audio_test::SineClip(440.0, 2400);
    std::vector<std::unique_ptr<AudioVoice>> voices;
    const auto end = std::chrono::steady_clock::now() + 150ms;
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        auto group = asset->AddGroup("G" + std::to_string(round % 5));
        group->SetLowpassCutoff(1000.0f + round);
        auto v = mixer.CreateVoice();
        v->SetClip(clip);
        v->SetOutputAudioMixerGroup(group);
        v->SetPitch(0.5f + (round % 7) * 0.3f);
        v->SetLoop(round % 2 == 0);
        v->Play();
        voices.push_back(std::move(v));
        if (voices.size() > 40) voices.erase(voices.begin(), voices.begin() + 20);
        if (round % 3 == 0) voices.front()->SetClip(audio_test::SineClip(220.0, 480));
        mixer.SetMasterVolume((round % 10) / 10.0f);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GT(mixer.RenderedFrames(), 0u);
}

} // namespace
} // namespace engine
