// Starts and ends placed on the audio clock: a scheduled voice sounds its first sample on exactly
// the frame asked for, whatever the block size and however the mix is pulled; a source's delayed
// start counts from the clock when it is called; a pause holds the clock.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/tests/AudioEngineFixture.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using audio_test::RampValue;

constexpr double kRate = Mixer::kSampleRate;

// Renders `frames` frames in pulls of `pull` frames, as an output device would.
std::vector<float> RenderInPulls(Mixer& mixer, int frames, int pull) {
    std::vector<float> out;
    while (frames > 0) {
        const int n = std::min(frames, pull);
        const auto part = mixer.Render(n);
        out.insert(out.end(), part.begin(), part.end());
        frames -= n;
    }
    return out;
}

// Left samples from `origin` (an absolute clock frame) on: silent before `start`, the ramp's frames
// from `start` until `end`, silent after.
::testing::AssertionResult SoundsBetween(const std::vector<float>& out, std::int64_t origin, std::int64_t start,
                                         std::int64_t end) {
    for (std::size_t j = 0; j < out.size() / 2; ++j) {
        const std::int64_t f = origin + static_cast<std::int64_t>(j);
        const float want = f >= start && f < end ? RampValue(static_cast<long>(f - start)) : 0.0f;
        if (out[2 * j] != want)
            return ::testing::AssertionFailure() << "clock frame " << f << ": " << out[2 * j] << " instead of " << want;
    }
    return ::testing::AssertionSuccess();
}

TEST(AudioScheduling, AScheduledStartLandsOnItsExactFrame) {
    struct Case {
        int before;         // frames rendered before the call
        std::int64_t start; // clock frame asked for
        int pull;           // frames per Render call
    };
    const Case cases[] = {
        {0, 0, 256},                           // now
        {1000, 200, 256},                      // already past: at once
        {0, 1, 256},                           // the second frame of the first block
        {0, Mixer::kBlockFrames, 100},         // on a block boundary
        {300, 3 * Mixer::kBlockFrames + 7, 1}, // mid-block, pulled frame by frame
        {777, 4801, 333},                      // pulls that straddle blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " after " << c.before << " pull " << c.pull);
        Mixer mixer;
        auto voice = mixer.CreateVoice();
        voice->SetClip(audio_test::RampClip(48000));
        mixer.Render(c.before);
        voice->PlayScheduled(static_cast<double>(c.start) / kRate);
        EXPECT_TRUE(voice->isPlaying()); // waiting counts as playing
        const std::int64_t heard = std::max<std::int64_t>(c.start, c.before);
        EXPECT_TRUE(SoundsBetween(RenderInPulls(mixer, 6000, c.pull), c.before, heard, INT64_MAX));
    }
}

TEST(AudioScheduling, AScheduledEndStopsOnItsExactFrame) {
    struct Case {
        std::int64_t start, end;
    };
    const Case cases[] = {{0, 1}, {100, 356}, {300, 2000}, {512, 400}}; // the last ends before it starts
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " to " << c.end);
        Mixer mixer;
        auto voice = mixer.CreateVoice();
        voice->SetClip(audio_test::RampClip(48000));
        voice->PlayScheduled(c.start / kRate);
        voice->SetScheduledEndTime(c.end / kRate);
        EXPECT_TRUE(SoundsBetween(RenderInPulls(mixer, 3000, 200), 0, c.start, c.end));
        EXPECT_FALSE(voice->isPlaying());
        EXPECT_EQ(voice->timeSamples(), 0); // stopped and rewound, as Stop leaves it
    }
}

TEST(AudioScheduling, AStartMovesOnlyWhileItIsAhead) {
    Mixer mixer;
    auto voice = mixer.CreateVoice();
    voice->SetClip(audio_test::RampClip(48000));
    voice->PlayScheduled(1000 / kRate);
    mixer.Render(500);
    voice->SetScheduledStartTime(700 / kRate);
    EXPECT_TRUE(SoundsBetween(mixer.Render(500), 500, 700, INT64_MAX));
    voice->SetScheduledStartTime(5000 / kRate); // started already: nothing changes
    EXPECT_TRUE(SoundsBetween(mixer.Render(500), 1000, 700, INT64_MAX));
    // Play afterwards starts at once and forgets the schedule; Stop forgets an end.
    voice->PlayScheduled(3000 / kRate);
    voice->SetScheduledEndTime(3100 / kRate);
    voice->Stop();
    voice->Play();
    EXPECT_TRUE(SoundsBetween(mixer.Render(2500), 1500, 1500, INT64_MAX));
}

class AudioSchedulingSourceTest : public audio_test::AudioEngineFixture {};

TEST_F(AudioSchedulingSourceTest, PlayDelayedAndPlayScheduledCountFromTheAudioClock) {
    struct Case {
        bool delayed;
        double at;          // the delay, or the clock time from the case's first frame
        std::int64_t start; // frames from the case's first frame
    };
    // Each call comes 300 frames into its case.
    const Case cases[] = {{true, 0.01, 300 + 480}, {true, -1.0, 300}, {false, 0.02, 960}, {false, 0.001, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.delayed ? "delayed " : "scheduled ") << c.at);
        auto source = MakeSource(RampAsset(48000));
        const double t0 = AudioSettings::dspTime();
        const auto origin = static_cast<std::int64_t>(std::llround(t0 * kRate));
        Render(300);
        if (c.delayed) source->PlayDelayed(static_cast<float>(c.at));
        else source->PlayScheduled(t0 + c.at);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(SoundsBetween(Render(2000), origin + 300, origin + c.start, INT64_MAX));
        source->gameObject()->SetActive(false);
    }
}

// A phone suspends its audio output while the app is away, so the audio clock stands still during
// the app's pause (and the listener's, which holds the mix the same way): a start or end scheduled
// before the pause, or during it, comes as far after the resume as it was due when the clock
// stopped. A clock that ran on would sound a start due during the pause late, at the resume.
TEST_F(AudioSchedulingSourceTest, APauseHoldsTheAudioClockAndScheduledSoundsKeepTheirDistance) {
    struct Case {
        bool listener;    // the listener's pause instead of the app's
        bool duringPause; // scheduled after the pause began
    };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    constexpr int kHalf = 24000; // 0.5 s
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.listener ? "listener" : "app") << " pause, scheduled "
                                          << (c.duringPause ? "during" : "before") << " it");
        auto source = MakeSource(RampAsset(48000));
        const auto pause = [&c](bool on) {
            if (c.listener) AudioListener::SetPause(on);
            else Engine::Pause(on);
        };
        const auto schedule = [&source] {
            const double t = AudioSettings::dspTime();
            source->PlayScheduled(t + 0.5);
            source->SetScheduledEndTime(t + 1.0);
        };
        if (!c.duringPause) schedule();
        Render(kHalf / 2); // 0.25 s of the wait before the pause
        pause(true);
        if (c.duringPause) schedule();
        const double held = AudioSettings::dspTime();
        Frames(3);
        EXPECT_TRUE(Silent(2 * 48000)) << "two seconds of pause";
        EXPECT_EQ(AudioSettings::dspTime(), held) << "the clock stands still while paused";
        pause(false);
        const auto origin = static_cast<std::int64_t>(std::llround(held * kRate));
        const std::int64_t start = origin + (c.duringPause ? kHalf : kHalf / 2);
        EXPECT_TRUE(SoundsBetween(Render(3 * kHalf), origin, start, start + kHalf));
        source->gameObject()->SetActive(false);
    }
}

} // namespace
} // namespace engine
