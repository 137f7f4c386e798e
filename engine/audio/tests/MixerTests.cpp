// The mixer as a whole: master volume, the global pause, the audio clock, the master limiter, the
// silent real-time output, and controls used while an output thread renders.
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/internal/PeakLimiter.h"
#include "engine/audio/tests/AudioTestSupport.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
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
    EXPECT_EQ(mixer.RenderedFrames(), 1000u); // the audio clock is held too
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

TEST(Mixer, LoudSumsAreLimitedNotWrapped) {
    Mixer mixer;
    std::vector<std::unique_ptr<AudioVoice>> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(mixer.CreateVoice());
        voices.back()->SetClip(audio_test::ConstantClip(1000, 0.9f, -0.9f, 2));
        voices.back()->Play();
    }
    const auto out = mixer.Render(10);
    EXPECT_FLOAT_EQ(out[0], Mixer::kLimiterCeiling);
    EXPECT_FLOAT_EQ(out[1], -Mixer::kLimiterCeiling);
}

// The largest magnitude of the samples of frames [from, to).
float PeakOf(const std::vector<float>& interleaved, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = 2 * from; i < std::min(interleaved.size(), 2 * to); ++i)
        peak = std::max(peak, std::abs(interleaved[i]));
    return peak;
}

// A session's loud moments, each through the real mixer: the master bus's limiter keeps every
// sample at or under -1 dBFS, takes the very first loud sample down (no look-ahead, no overshoot)
// and turns the mix down no further than the ceiling needs.
TEST(Mixer, TheMasterLimiterKeepsLoudMixesAtOrUnderTheCeiling) {
    struct Voice {
        std::shared_ptr<const AudioClipData> clip;
        float volume;
        int startFrame; // the voice starts after this many frames of the mix
        bool loop;
    };
    struct Case {
        const char* what;
        std::vector<Voice> voices;
        float groupDb;  // every voice plays through one group at this volume
        int onset = -1; // a frame where a full-scale step follows silence
    };
    const auto music = audio_test::SineClip(220.0, 48000, 0.7f);
    const auto chime = audio_test::SineClip(1320.0, 9600, 0.9f);
    const auto thump = audio_test::ConstantClip(2400, 1.0f, -1.0f, 2);
    const Case cases[] = {
        {"music under a burst of effects",
         {{music, 0.8f, 0, true}, {chime, 1.0f, 3000, false}, {chime, 1.0f, 3100, false}, {thump, 1.0f, 6000, false}},
         0.0f},
        {"eight full-scale effects at once",
         {{chime, 1.0f, 0, false},
          {chime, 1.0f, 0, false},
          {thump, 1.0f, 0, false},
          {thump, 1.0f, 0, false},
          {audio_test::SineClip(90.0, 48000, 1.0f), 1.0f, 0, false},
          {audio_test::SineClip(3000.0, 48000, 1.0f), 1.0f, 0, false},
          {audio_test::SineClip(500.0, 48000, 1.0f), 1.0f, 0, false},
          {audio_test::SineClip(60.0, 48000, 1.0f), 1.0f, 0, false}},
         0.0f},
        {"a quiet tune through a group at its loudest", {{music, 0.5f, 0, true}}, AudioMixerGroup::kMaxVolumeDb},
        {"a sudden full-scale step after silence", {{thump, 1.0f, 4000, false}}, 0.0f, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer;
        auto asset = mixer.CreateAudioMixer("Session");
        auto group = asset->AddGroup("Effects");
        group->SetVolume(c.groupDb);
        std::vector<std::unique_ptr<AudioVoice>> voices;
        std::vector<float> out;
        int rendered = 0;
        std::vector<const Voice*> pending;
        for (const Voice& v : c.voices) pending.push_back(&v);
        while (rendered < 48000) {
            for (auto it = pending.begin(); it != pending.end();) {
                if ((*it)->startFrame > rendered) {
                    ++it;
                    continue;
                }
                voices.push_back(mixer.CreateVoice());
                voices.back()->SetClip((*it)->clip);
                voices.back()->SetVolume((*it)->volume);
                voices.back()->SetLoop((*it)->loop);
                voices.back()->SetOutputAudioMixerGroup(group);
                voices.back()->Play();
                it = pending.erase(it);
            }
            const auto block = mixer.Render(100);
            out.insert(out.end(), block.begin(), block.end());
            rendered += 100;
        }
        EXPECT_LE(PeakOf(out), Mixer::kLimiterCeiling);
        EXPECT_GE(PeakOf(out), 0.99f * Mixer::kLimiterCeiling) << "limited, not squashed";
        if (c.onset >= 0) {
            EXPECT_EQ(PeakOf(out, 0, c.onset), 0.0f);
            EXPECT_FLOAT_EQ(out[2 * c.onset], Mixer::kLimiterCeiling) << "the onset is kept, at the ceiling";
        }
    }
}

// Normal levels never meet the limiter: a tone under the ceiling comes out sample for sample as
// it went in, from the start and again once the gain has recovered from a loud moment.
TEST(Mixer, QuietSignalsPassTheLimiterUnchanged) {
    for (float amplitude : {0.25f, 0.5f, 0.89f}) {
        SCOPED_TRACE(amplitude);
        Mixer mixer;
        const std::vector<float> tone = audio_test::Sine(440.0, 9600, Mixer::kSampleRate, amplitude);
        auto v = mixer.CreateVoice();
        v->SetClip(AudioClipData::Create("tone", 1, Mixer::kSampleRate, tone));
        v->Play();
        const auto out = mixer.Render(9600);
        for (int j = 0; j < 9600; ++j) {
            ASSERT_EQ(out[2 * j], tone[j]) << "frame " << j;
            ASSERT_EQ(out[2 * j + 1], tone[j]) << "frame " << j;
        }
    }

    Mixer mixer;
    auto loud = mixer.CreateVoice();
    loud->SetClip(audio_test::ConstantClip(4800, 1.0f, 1.0f, 1));
    const std::vector<float> tone = audio_test::Sine(440.0, 48000 * 4, Mixer::kSampleRate, 0.3f);
    auto quiet = mixer.CreateVoice();
    quiet->SetClip(AudioClipData::Create("tone", 1, Mixer::kSampleRate, tone));
    loud->Play();
    quiet->Play();
    ASSERT_LE(PeakOf(mixer.Render(4800)), Mixer::kLimiterCeiling);
    mixer.Render(48000 * 3); // three seconds to recover
    const auto out = mixer.Render(1000);
    for (int j = 0; j < 1000; ++j) ASSERT_EQ(out[2 * j], tone[4800 + 48000 * 3 + j]) << "frame " << j;
}

// After a loud moment the gain holds, then comes back smoothly: never a jump upwards, the middle of
// the curve where an exponential release puts it, and exactly unity at the end.
TEST(Mixer, TheLimiterHoldsThenReleasesWithoutJumps) {
    using audio_internal::PeakLimiter;
    Mixer mixer;
    auto bed = mixer.CreateVoice(); // a steady quiet signal that shows the gain
    bed->SetClip(audio_test::ConstantClip(48000 * 4, 0.4f, 0.4f, 1));
    auto loud = mixer.CreateVoice();
    loud->SetClip(audio_test::ConstantClip(4800, 1.4f, 1.4f, 1));
    bed->Play();
    loud->Play();
    const auto during = mixer.Render(4800);
    EXPECT_FLOAT_EQ(during[2 * 4799], Mixer::kLimiterCeiling);
    const float held = Mixer::kLimiterCeiling / 1.8f;

    const int recovery = 48000 * 3;
    const auto after = mixer.Render(recovery);
    auto gainAt = [&](int frame) { return after[2 * frame] / 0.4f; };
    for (int j = 0; j < PeakLimiter::kHoldFrames; ++j) ASSERT_NEAR(gainAt(j), held, 1e-5f) << "holding, frame " << j;
    float last = held;
    for (int j = PeakLimiter::kHoldFrames; j < recovery; ++j) {
        const float g = gainAt(j);
        ASSERT_GE(g, last) << "the gain only rises while it recovers, frame " << j;
        ASSERT_LT(g - last, 1e-4f) << "no jump, frame " << j;
        last = g;
    }
    // One time constant into the release: 1 - (1 - g) / e.
    const int tau = static_cast<int>(PeakLimiter::kReleaseSeconds * Mixer::kSampleRate);
    EXPECT_NEAR(gainAt(PeakLimiter::kHoldFrames + tau), 1.0f - (1.0f - held) / std::numbers::e_v<float>, 2e-3f);
    EXPECT_NEAR(gainAt(PeakLimiter::kHoldFrames + tau / 4), 1.0f - (1.0f - held) * std::exp(-0.25f), 2e-3f);
    EXPECT_EQ(after[2 * (recovery - 1)], 0.4f);
}

// A loud steady tone is turned down once and stays down: the gain does not follow its waves (that
// would be distortion) nor breathe between them (pumping).
TEST(Mixer, ALoudSteadyToneIsNotPumped) {
    for (double hertz : {55.0, 200.0, 1000.0}) {
        SCOPED_TRACE(hertz);
        Mixer mixer;
        auto v = mixer.CreateVoice();
        v->SetClip(audio_test::SineClip(hertz, 48000, 1.5f));
        v->Play();
        const auto out = mixer.Render(48000);
        const std::size_t period = static_cast<std::size_t>(std::ceil(Mixer::kSampleRate / hertz));
        float lowest = 1.0f, highest = 0.0f;
        for (std::size_t from = period; from + period <= 48000; from += period) {
            const float peak = PeakOf(out, from, from + period);
            lowest = std::min(lowest, peak);
            highest = std::max(highest, peak);
        }
        EXPECT_LE(highest, Mixer::kLimiterCeiling);
        EXPECT_GT(20.0f * std::log10(lowest / highest), -0.05f) << "every wave as loud as the others";
    }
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
