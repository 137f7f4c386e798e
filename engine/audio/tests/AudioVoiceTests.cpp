// Voices in manual render mode: pitch, pan and volume, pause, looping, positions, priorities.
// Ramp clips (frame k holds k / 65536) make every output sample name the frame it came from.
#include "engine/audio/AudioVoice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/tests/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

namespace engine {
namespace {

using audio_test::RampClip;
using audio_test::RampValue;

// Checks what voices put into the mixer's output and how their positions move. A typical test
// gives a voice a clip, calls Play, renders a chosen number of frames and reads the interleaved
// stereo result, where frame j has its left sample at out[2 * j]. The mixer carries its state from
// one Render to the next, so the sizes and the order of the renders are part of each expectation.
// Gains are checked apart from the rest, by a table of cases that each run on a mixer of their
// own.
class AudioVoiceTest : public ::testing::Test {
protected:
    std::unique_ptr<AudioVoice> Voice(std::shared_ptr<const AudioClipData> clip) {
        auto v = mixer.CreateVoice();
        v->SetClip(std::move(clip));
        return v;
    }
    // Renders until the voice stops; the number of frames it sounded for.
    static int FramesUntilEnd(Mixer& m, AudioVoice& v, int limit) {
        // Rendering one frame at a time makes the count exact to the frame. The limit ends the
        // loop for a voice that would never stop.
        int frames = 0;
        while (v.isPlaying() && frames < limit) {
            m.Render(1);
            ++frames;
        }
        return frames;
    }
    // Belongs to the fixture, so the voices a test holds as locals are destroyed before it.
    Mixer mixer;
};

TEST_F(AudioVoiceTest, PitchScalesHowLongAClipPlays) {
    struct Case {
        float pitch;
        int frames;
    };
    // The expected count is 4800 divided by the size of the pitch: 4800 / 3 = 1600 and 4800 / 0.5
    // = 9600. The sign changes only the direction, so -2 takes as long as 2.
    for (Case c : {Case{1.0f, 4800}, Case{2.0f, 2400}, Case{0.5f, 9600}, Case{3.0f, 1600}, Case{-1.0f, 4800},
                   Case{-2.0f, 2400}}) {
        SCOPED_TRACE(c.pitch);
        auto v = Voice(RampClip(4800));
        v->SetPitch(c.pitch);
        v->Play();
        // The limit of 20000 is over twice the longest case, so a voice that fails to end shows up
        // as a wrong count and not as a hang.
        EXPECT_EQ(FramesUntilEnd(mixer, *v, 20000), c.frames);
        EXPECT_FLOAT_EQ(v->time(), 0.0f); // a finished voice is rewound
    }
}

TEST_F(AudioVoiceTest, PitchTwoPlaysEveryOtherFrameAndNegativePitchPlaysBackwards) {
    auto up = Voice(RampClip(1000));
    up->SetPitch(2.0f);
    up->Play();
    auto out = mixer.Render(400);
    // The last frame read is 2 * 399 = 798, still inside the clip.
    for (int j = 0; j < 400; ++j) ASSERT_FLOAT_EQ(out[2 * j], RampValue(2 * j)) << j;
    // At frame 800 of 1000 this voice still has sound left, which would mix into the next render.
    up->Stop();

    auto down = Voice(RampClip(1000));
    down->SetPitch(-1.0f);
    down->Play();
    out = mixer.Render(400);
    // Playing backwards from a fresh Play begins at the last frame, 999, and gets down to 600
    // here.
    for (int j = 0; j < 400; ++j) ASSERT_FLOAT_EQ(out[2 * j], RampValue(999 - j)) << j;
}

TEST_F(AudioVoiceTest, HalfPitchInterpolatesBetweenFrames) {
    // A 200 Hz tone at half speed is heard at 100 Hz, the frequency of the ideal below.
    auto v = Voice(audio_test::SineClip(200.0, 48000));
    v->SetPitch(0.5f);
    v->Play();
    const auto out = mixer.Render(4800);
    for (int j = 4; j < 4800; ++j) {
        // Every odd output frame falls halfway between two clip frames. Repeating a neighbour
        // there would miss by up to about 0.0065, far beyond the tolerance of 1e-4.
        const double ideal = 0.5 * std::sin(2.0 * std::numbers::pi * 100.0 * j / 48000.0);
        ASSERT_NEAR(out[2 * j], ideal, 1e-4) << j;
    }
}

TEST_F(AudioVoiceTest, ZeroPitchHoldsThePositionSilently) {
    auto v = Voice(RampClip(4800));
    v->Play();
    mixer.Render(100);
    v->SetPitch(0.0f);
    const auto out = mixer.Render(1000);
    // Pitch zero is not a pause: the voice still counts as playing, but its position stays at the
    // 100 frames already played.
    EXPECT_TRUE(v->isPlaying());
    EXPECT_EQ(v->timeSamples(), 100);
    for (float s : out) ASSERT_EQ(s, 0.0f);
    v->SetPitch(1.0f);
    // The first frame after the hold is clip frame 100 at full level, with nothing skipped.
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], RampValue(100));
}

// One row of the gain table: the voice's settings and the output they must give. A mono clip holds
// only the 0.8, which feeds both sides.
struct PanGainCase {
    const char* label;
    int channels;
    float volume, pan;
    // Blend 0 uses the stereo pan alone, and blend 1 uses the spatial gain and pan in its place.
    // Volume is a setting of its own beside them.
    float blend, spatialGain, spatialPan;
    float left, right; // expected output for an input of 0.8 (left) / 0.4 (right)
};
// So a failing case says which one, with its values.
void PrintTo(const PanGainCase& c, std::ostream* os) {
    *os << c.label << " (" << c.channels << " channels, volume " << c.volume << ", pan " << c.pan << ", blend "
        << c.blend << ", spatial gain " << c.spatialGain << ", spatial pan " << c.spatialPan << "; expected " << c.left
        << " / " << c.right << ")";
}

class VoiceGainTest : public ::testing::TestWithParam<PanGainCase> {};

// Panning leaves the near side alone and scales the far side by the cosine of a quarter turn times
// the pan. Mono 0.8 at pan 0.5 gives 0.8 * 0.7071 = 0.566 on the left and 0.8 on the right; at pan
// 1 the left is silent.
TEST_P(VoiceGainTest, ScalesTheChannelsByTheBalanceLaw) {
    const PanGainCase& c = GetParam();
    Mixer mixer;
    auto v = mixer.CreateVoice();
    v->SetClip(audio_test::ConstantClip(2048, 0.8f, 0.4f, c.channels));
    v->SetVolume(c.volume);
    v->SetPanStereo(c.pan);
    v->SetSpatialBlend(c.blend);
    v->SetSpatial(c.spatialGain, c.spatialPan);
    v->Play();
    const auto out = mixer.Render(512);
    EXPECT_NEAR(out[0], c.left, 1e-5f);
    EXPECT_NEAR(out[1], c.right, 1e-5f);
    // Frame 511, the last one rendered. Matching the first frame as well shows that a new voice
    // starts at its final gain and keeps it.
    EXPECT_NEAR(out[1022], c.left, 1e-5f);
    EXPECT_NEAR(out[1023], c.right, 1e-5f);
}

constexpr float kHalf = 0.70710678f; // cos(pi/4): the far side at half pan

// HalfBlend averages the two results, not the pans: the flat one is 0.8 / 0.8, the spatial one at
// gain 0.5 and full right is 0 / 0.4, and halfway between them lies 0.4 / 0.6. The labels become
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Laws, VoiceGainTest,
    ::testing::Values(PanGainCase{"MonoCentred", 1, 1.0f, 0.0f, 0, 1, 0, 0.8f, 0.8f},
                      PanGainCase{"MonoHalfVolume", 1, 0.5f, 0.0f, 0, 1, 0, 0.4f, 0.4f},
                      PanGainCase{"MonoFullRight", 1, 1.0f, 1.0f, 0, 1, 0, 0.0f, 0.8f},
                      PanGainCase{"MonoFullLeft", 1, 1.0f, -1.0f, 0, 1, 0, 0.8f, 0.0f},
                      PanGainCase{"MonoHalfRight", 1, 1.0f, 0.5f, 0, 1, 0, 0.8f * kHalf, 0.8f},
                      PanGainCase{"MonoHalfLeftHalfVolume", 1, 0.5f, -0.5f, 0, 1, 0, 0.4f, 0.4f * kHalf},
                      PanGainCase{"StereoHalfRight", 2, 1.0f, 0.5f, 0, 1, 0, 0.8f * kHalf, 0.4f},
                      PanGainCase{"StereoFullLeft", 2, 1.0f, -1.0f, 0, 1, 0, 0.8f, 0.0f},
                      PanGainCase{"Fully3D", 1, 1.0f, 0.0f, 1, 0.5f, -1.0f, 0.4f, 0.0f},
                      PanGainCase{"Fully3DIgnoresStereoPan", 1, 1.0f, 1.0f, 1, 0.25f, 0.0f, 0.2f, 0.2f},
                      PanGainCase{"HalfBlend", 1, 1.0f, 0.0f, 0.5f, 0.5f, 1.0f, 0.4f, 0.6f},
                      PanGainCase{"VolumeClampedToOne", 1, 3.0f, 0.0f, 0, 1, 0, 0.8f, 0.8f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioVoiceTest, VolumeChangeWhilePlayingRampsOverOneBlock) {
    auto v = Voice(audio_test::ConstantClip(8000, 0.5f, 0.5f, 1));
    v->Play();
    // Lets the voice sound at full volume first, so that the change below happens while it is
    // playing.
    mixer.Render(Mixer::kBlockFrames);
    v->SetVolume(0.0f);
    const auto out = mixer.Render(Mixer::kBlockFrames);
    // No jump: the first frame is still nearly full, the block ends at the new volume.
    EXPECT_GT(out[0], 0.49f);
    EXPECT_NEAR(out[2 * (Mixer::kBlockFrames - 1)], 0.0f, 1e-6f);
    // The level may stay equal from one frame to the next but may never rise on its way down.
    for (int j = 1; j < Mixer::kBlockFrames; ++j) ASSERT_LE(out[2 * j], out[2 * (j - 1)]);
}

TEST_F(AudioVoiceTest, PausedVoiceResumesExactlyWhereItWas) {
    auto v = Voice(RampClip(48000));
    v->Play();
    mixer.Render(1000);
    v->Pause();
    // A paused voice reports that it is not playing, so isPaused is what tells it from a stopped
    // one.
    EXPECT_FALSE(v->isPlaying());
    EXPECT_TRUE(v->isPaused());
    const float at = v->time();
    for (float s : mixer.Render(700)) ASSERT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(v->time(), at);
    v->UnPause();
    EXPECT_TRUE(v->isPlaying());
    const auto out = mixer.Render(300);
    // The first frame after the pause is number 1000 at full level: the 700 silent frames used up
    // none of the clip.
    for (int j = 0; j < 300; ++j) ASSERT_FLOAT_EQ(out[2 * j], RampValue(1000 + j)) << j;

    // Play on a paused voice also continues from the paused position.
    v->Pause();
    v->Play();
    // 1000 frames before the first pause and 300 after it.
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], RampValue(1300));
}

TEST_F(AudioVoiceTest, LoopingWrapsWithoutAGapOrRepeat) {
    auto v = Voice(RampClip(1000)); // not a multiple of the block size
    v->SetLoop(true);
    v->Play();
    const auto out = mixer.Render(3500);
    // Clip frame 999 must be followed directly by frame 0, with the wrap falling wherever it lands
    // within a render.
    for (int j = 0; j < 3500; ++j) ASSERT_FLOAT_EQ(out[2 * j], RampValue(j % 1000)) << j;
    EXPECT_TRUE(v->isPlaying());
    // 3500 frames are three whole passes and 500 frames of a fourth; the position counts within
    // the clip, not over all passes.
    EXPECT_EQ(v->timeSamples(), 500);
}

TEST_F(AudioVoiceTest, LoopingAtAnOddPitchStaysSmoothAcrossTheSeam) {
    // 480 frames are exactly one period of 100 Hz, so a seamless loop is a pure 150 Hz tone.
    // A cosine puts the seam at the peak, where neighbours taken from the wrong end would show.
    std::vector<float> period(480);
    for (int i = 0; i < 480; ++i) period[i] = 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * i / 480.0));
    auto v = Voice(AudioClipData::Create("period", 1, kAudioMixerRate, period));
    v->SetLoop(true);
    v->SetPitch(1.5f);
    v->Play();
    // One pass takes 480 / 1.5 = 320 output frames, so 4000 frames cross the seam 12 times.
    const auto out = mixer.Render(4000);
    for (int j = 0; j < 4000; ++j) {
        const double ideal = 0.5 * std::cos(2.0 * std::numbers::pi * 150.0 * j / 48000.0);
        ASSERT_NEAR(out[2 * j], ideal, 1e-4) << j;
    }
}

TEST_F(AudioVoiceTest, PositionsCountInTheClipsOwnSamples) {
    std::vector<float> samples(44100, 0.1f);
    auto v = Voice(AudioClipData::Create("cd", 1, 44100, samples));
    // Half of 44100 samples is 0.5 s, and the position can be set before the voice has played.
    v->SetTimeSamples(22050);
    EXPECT_EQ(v->timeSamples(), 22050);
    EXPECT_NEAR(v->time(), 0.5f, 1e-6f);
    v->Play();
    mixer.Render(4800); // 0.1 s
    EXPECT_NEAR(v->time(), 0.6f, 1e-5f);
    // 4800 mixer frames are 0.1 s, which is 4410 samples at the clip's rate. One sample of
    // rounding is allowed.
    EXPECT_NEAR(v->timeSamples(), 22050 + 4410, 1);
    v->SetTime(0.25f);
    EXPECT_EQ(v->timeSamples(), 11025);
    v->SetTime(99.0f); // past the end: held at the end
    EXPECT_NEAR(v->time(), 1.0f, 1e-6f);
    // One rendered frame is enough for a voice held at its end to stop.
    mixer.Render(1);
    EXPECT_FALSE(v->isPlaying());
}

TEST_F(AudioVoiceTest, StopRewindsAndPlayRestartsAPlayingVoice) {
    auto v = Voice(RampClip(10000));
    v->Play();
    mixer.Render(500);
    // Play on a voice that is already playing starts over from frame 0, unlike Play on a paused
    // voice, which continues.
    v->Play();
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], RampValue(0));
    mixer.Render(99);
    v->Stop();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(v->timeSamples(), 0);
    // A time set on a stopped voice is where the next Play begins: 0.1 s * 48000 = frame 4800.
    v->SetTime(0.1f);
    v->Play();
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], RampValue(4800));
    // Changing the clip in mid-play stops the voice and rewinds it, so the old position is not
    // carried into the shorter clip.
    v->SetClip(RampClip(100));
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(v->timeSamples(), 0);
}

TEST_F(AudioVoiceTest, WithoutAClipNothingPlays) {
    auto v = mixer.CreateVoice();
    // Play without a clip has no effect and leaves the voice stopped.
    v->Play();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(v->time(), 0.0f);
    for (float s : mixer.Render(256)) ASSERT_EQ(s, 0.0f);
}

TEST_F(AudioVoiceTest, MutedVoiceKeepsTimeSilently) {
    auto v = Voice(RampClip(48000));
    v->SetMute(true);
    v->Play();
    for (float s : mixer.Render(1000)) ASSERT_EQ(s, 0.0f);
    // Muting silences the output only; the position moves on as if the voice were heard.
    EXPECT_EQ(v->timeSamples(), 1000);
    v->SetMute(false);
    mixer.Render(Mixer::kBlockFrames); // let the unmute ramp finish
    // The block of the unmute ramp counts towards the position too.
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], RampValue(1000 + Mixer::kBlockFrames));
}

TEST_F(AudioVoiceTest, BeyondTheRealVoiceLimitTheLeastImportantKeepTimeSilently) {
    mixer.SetMaxRealVoices(1);
    auto important = Voice(audio_test::ConstantClip(48000, 0.25f, 0.25f, 1));
    auto minor = Voice(audio_test::ConstantClip(48000, 0.5f, 0.5f, 1));
    important->SetPriority(10);
    minor->SetPriority(200);
    // The less important voice starts first, so being earlier does not win it the one real place.
    // A lower priority number ranks higher.
    minor->Play();
    important->Play();
    // Only the important voice is heard; both together would give 0.75.
    EXPECT_FLOAT_EQ(mixer.Render(100)[0], 0.25f);
    // The voice that lost its place still moved on by the 100 frames, so it can come back in at
    // the right position.
    EXPECT_EQ(minor->timeSamples(), 100);
    EXPECT_TRUE(minor->isPlaying());
    important->Stop();
    // As soon as the place is free, the waiting voice sounds at its full level from the first
    // frame.
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], 0.5f);
}

TEST_F(AudioVoiceTest, OutOfRangeAndNonFiniteSettingsAreClampedOrIgnored) {
    auto v = mixer.CreateVoice();
    v->SetPitch(10.0f);
    EXPECT_FLOAT_EQ(v->pitch(), 3.0f);
    // NaN compares false with both limits, so a plain clamp would let it through. The setter must
    // keep the earlier value, 3.
    v->SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(v->pitch(), 3.0f);
    v->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(v->volume(), 0.0f);
    v->SetPanStereo(4.0f);
    EXPECT_FLOAT_EQ(v->panStereo(), 1.0f);
    v->SetSpatialBlend(2.0f);
    EXPECT_FLOAT_EQ(v->spatialBlend(), 1.0f);
    v->SetPriority(1000);
    EXPECT_EQ(v->priority(), 256);
}

TEST_F(AudioVoiceTest, VoicesOutliveTheirMixerSafely) {
    // Here v is the mixer, not a voice.
    auto v = std::make_unique<Mixer>();
    auto voice = v->CreateVoice();
    voice->SetClip(RampClip(100));
    voice->Play();
    v.reset();
    // The voice is still playing when its mixer is destroyed, so Stop has to work without reaching
    // the mixer.
    voice->Stop();
    EXPECT_FALSE(voice->isPlaying());
}

} // namespace
} // namespace engine
