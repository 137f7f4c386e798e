// The source component: playing on awake, the play controls across frames, deactivation and
// destruction, one-shots, and positioned sound fed from the listener each frame.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/tests/AudioEngineFixture.h"
#include "engine/core/AwakeBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
namespace {

using audio_test::RampValue;

// Drives AudioSource components on two separate clocks: Frames runs game frames, which carry
// positions and destruction through, and Render pulls audio, which moves the clips on. A ramp clip
// makes each sample tell its place in the clip, so the playback tests compare samples with
// RampValue; a constant 0.5 clip makes the sample a direct measure of gain, so the positioning
// tests read levels with Settled. After moving a source or the listener, a test has to run a frame
// before it renders, because gain and pan reach the playing voices there.
class AudioSourceTest : public audio_test::AudioEngineFixture {};

// Every left sample of `out` is the ramp's frame from `first` on (scaled by `gain`).
::testing::AssertionResult FollowsRamp(const std::vector<float>& out, long first, float gain = 1.0f) {
    // Two floats per frame, left first. The first mismatch ends the search, and its frame number
    // counts from the start of `out`, not of the clip.
    for (std::size_t j = 0; j < out.size() / 2; ++j) {
        const float want = gain * RampValue(first + static_cast<long>(j));
        if (std::abs(out[2 * j] - want) > 1e-6f)
            return ::testing::AssertionFailure() << "frame " << j << ": " << out[2 * j] << " instead of " << want;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectWakes) {
    auto go = GameObject::Create("Sleeper");
    // Inactive before the components are added, so neither wakes until both are set up.
    go->SetActive(false);
    // Left at its default, which is to play on awake.
    auto onAwake = go->AddComponent<AudioSource>();
    onAwake->SetClip(RampAsset(48000));
    auto quiet = go->AddComponent<AudioSource>();
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(RampAsset(48000));
    EXPECT_TRUE(Silent(100));
    EXPECT_FALSE(onAwake->isPlaying());

    go->SetActive(true);
    EXPECT_TRUE(onAwake->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    // The 100 frames rendered while asleep have not moved the clip on. Had the other source
    // started as well, the ramp would be heard twice over.
    EXPECT_TRUE(FollowsRamp(Render(64), 0));

    // Objects built in one batch play once the batch wakes.
    Ref<AudioSource> batched;
    {
        // Waking is held back until the batch leaves its scope, so the clip can still be set after
        // AddComponent.
        AwakeBatch batch;
        batched = GameObject::Create("Batched")->AddComponent<AudioSource>();
        batched->SetClip(RampAsset(48000));
        EXPECT_FALSE(batched->isPlaying());
    }
    EXPECT_TRUE(batched->isPlaying());
}

TEST_F(AudioSourceTest, StopPauseAndUnPauseHoldAcrossFrames) {
    auto source = MakeSource(RampAsset(48000));
    source->Play();
    Frames(1);
    Render(1000);
    // Only rendering moves the position; the game frame run before it added nothing.
    EXPECT_EQ(source->timeSamples(), 1000);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(3);
    EXPECT_TRUE(Silent(500));
    EXPECT_EQ(source->timeSamples(), 1000);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Playback resumes on the very frame where it was paused; the 500 frames rendered in between
    // are not skipped.
    EXPECT_TRUE(FollowsRamp(Render(32), 1000));

    source->Stop();
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_TRUE(Silent(100));
    source->SetTimeSamples(2000);
    source->Play();
    EXPECT_TRUE(FollowsRamp(Render(32), 2000)) << "a position set before Play is where it starts";

    // A clip that reaches its end stops by itself and rewinds.
    Render(48000);
    // 2000 + 32 + 48000 frames lead past the clip's 48000, so the end has been reached.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, SettingTheClipStopsItAndTheSameClipChangesNothing) {
    auto clip = RampAsset(48000);
    auto source = MakeSource(clip);
    source->Play();
    Render(500);
    source->SetClip(clip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 500);
    // A different clip stops and rewinds the source but does not start by itself.
    source->SetClip(RampAsset(1000));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, DeactivatingOrDisablingStopsItAndPlayThenOnlyWarns) {
    struct Case {
        const char* label;
        void (*silence)(AudioSource&);
        void (*restore)(AudioSource&);
    };
    // Lambdas without captures convert to the plain function pointers of Case.
    const Case cases[] = {
        {"object deactivated", [](AudioSource& s) { s.gameObject()->SetActive(false); },
         [](AudioSource& s) { s.gameObject()->SetActive(true); }},
        {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto source = MakeSource(RampAsset(48000));
        source->Play();
        // A one-shot runs too, so the silence checked below covers both kinds of voice.
        source->PlayOneShot(RampAsset(48000));
        Render(300);
        c.silence(*source);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(Silent(200));

        // Counted relative to this point, since the earlier case has logged the same text. The two
        // new warnings are one for Play and one for PlayOneShot.
        const int warnings = CountLogs(LogType::Warning, "Can not play a disabled audio source");
        source->Play();
        source->PlayOneShot(RampAsset(100));
        EXPECT_EQ(CountLogs(LogType::Warning, "Can not play a disabled audio source"), warnings + 2);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(Silent(200));

        c.restore(*source);
        EXPECT_FALSE(source->isPlaying()) << "stopped, not paused, and not playing on awake";
        EXPECT_EQ(source->timeSamples(), 0);
        // Removed at once so that the next case starts without this source.
        Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioSourceTest, DestroyingTheSourceFreesItsVoices) {
    auto clip = RampAsset(48000);
    const auto data = clip->data();
    // Taken while the clip and `data` already hold their references, so what is added below comes
    // from voices.
    const long held = data.use_count();
    auto source = MakeSource(clip);
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_EQ(data.use_count(), held + 2) << "one voice for the clip, one for the one-shot";

    Object::Destroy(source->gameObject());
    // Destroy takes effect during the frame; after it the Ref tests false and both voices have let
    // go of the data.
    Frames(1);
    EXPECT_FALSE(source);
    EXPECT_EQ(data.use_count(), held);
    EXPECT_TRUE(Silent(100));
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther) {
    auto source = MakeSource(RampAsset(48000));
    source->Play();
    Render(100);
    source->PlayOneShot(RampAsset(48000), 0.5f);
    Render(50);
    source->PlayOneShot(RampAsset(200));
    const auto out = Render(16);
    // The clip has played 100 + 50 = 150 frames, the first one-shot 50 at half volume, and the
    // second starts at 0; the output is their plain sum.
    for (int j = 0; j < 16; ++j)
        ASSERT_NEAR(out[2 * j], RampValue(150 + j) + 0.5f * RampValue(50 + j) + RampValue(j), 1e-6f) << j;

    // The clip stops; the one-shots go on, and the source plays while any of them does.
    source->SetClip(nullptr);
    EXPECT_TRUE(source->isPlaying());
    // The longer one-shot has played 50 + 16 = 66 of its 48000 frames, so this render outlasts it.
    Render(48000);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Silent(100));

    // Stop ends one-shots too.
    source->PlayOneShot(RampAsset(48000));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Silent(100));

    // The source is enabled here, so the warning is about the clip alone.
    const int errors = CountLogs(LogType::Warning, "PlayOneShot was called with a null AudioClip.");
    source->PlayOneShot(nullptr);
    EXPECT_EQ(CountLogs(LogType::Warning, "PlayOneShot was called with a null AudioClip."), errors + 1);
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayback) {
    auto source = MakeSource(RampAsset(48000));
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->Play();
    Render(100);
    auto copy = Object::Instantiate(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.5f);
    EXPECT_TRUE(copy->loop());
    EXPECT_EQ(copy->rolloffMode(), AudioRolloffMode::Linear);
    // The original is playing at frame 100, but the copy begins stopped.
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    const auto out = Render(8);
    // Both play at volume 0.5: the original goes on from 100 while the copy starts at 0, so their
    // positions are independent.
    for (int j = 0; j < 8; ++j) ASSERT_NEAR(out[2 * j], 0.5f * (RampValue(100 + j) + RampValue(j)), 1e-6f);
}

// [Positioning] ------------------------------------------------------------------------------------

class AudioSourceSpatialTest : public audio_test::AudioEngineFixture {
protected:
    void SetUp() override {
        // Run first so that the fixture is ready before objects are made in it.
        AudioEngineFixture::SetUp();
        // Left at the origin facing +z, so a source's position is also its offset from the
        // listener.
        listener = GameObject::Create("Ears")->AddComponent<AudioListener>();
    }
    // A positioned source of constant 0.5 at `position`, playing.
    Ref<AudioSource> Tone(const Vector3& position, float blend, AudioRolloffMode mode, float minDistance,
                          float maxDistance) {
        // Four seconds, so that the tone lasts through the moves and settling renders of a test.
        auto source = MakeSource(ConstantAsset(48000 * 4, 0.5f), position);
        source->SetSpatialBlend(blend);
        source->SetRolloffMode(mode);
        source->SetMinDistance(minDistance);
        source->SetMaxDistance(maxDistance);
        source->Play();
        return source;
    }
    Ref<AudioListener> listener;
};

// One row of the roll-off table, for a source straight ahead of the listener. With blend 0 the
// expected gain has no effect on what is heard.
struct RolloffGainCase {
    const char* label;
    AudioRolloffMode mode;
    float blend;
    float distance;
    float expectedGain; // of the positioned part
};
// So a failing case says which one, with its values.
void PrintTo(const RolloffGainCase& c, std::ostream* os) {
    *os << c.label << " (mode " << static_cast<int>(c.mode) << ", blend " << c.blend << ", distance " << c.distance
        << ", expected gain " << c.expectedGain << ")";
}

// Adds the table parameter to the positioning fixture, so each row runs with a fresh listener and
// source.
class AudioSourceRolloffTest : public AudioSourceSpatialTest, public ::testing::WithParamInterface<RolloffGainCase> {};

TEST_P(AudioSourceRolloffTest, GainFallsWithDistanceFromTheListener) {
    const RolloffGainCase& c = GetParam();
    // Straight ahead: no pan, both channels alike.
    auto source = Tone(Vector3(0, 0, c.distance), c.blend, c.mode, 1.0f, 11.0f);
    Frames(1);
    const auto [left, right] = Settled();
    // The unpositioned share keeps its full level. Half blend with gain 0.5 gives 0.5 x (0.5 + 0.5
    // x 0.5) = 0.375, and blend 0 gives 0.5 at any distance.
    const float expected = 0.5f * ((1.0f - c.blend) + c.blend * c.expectedGain);
    EXPECT_NEAR(left, expected, 1e-5f);
    EXPECT_NEAR(right, expected, 1e-5f);
}

// With distances 1 and 11, logarithmic is 1 / distance, so 0.25 at 4 and 1/11 held beyond 11;
// linear at 6 is (11 - 6) / 10 = 0.5. The labels become test names, so they must be unique and
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceRolloffTest,
    ::testing::Values(RolloffGainCase{"LogInsideMin", AudioRolloffMode::Logarithmic, 1.0f, 0.5f, 1.0f},
                      RolloffGainCase{"LogAtFour", AudioRolloffMode::Logarithmic, 1.0f, 4.0f, 0.25f},
                      RolloffGainCase{"LogBeyondMaxHoldsItsLastGain", AudioRolloffMode::Logarithmic, 1.0f, 50.0f,
                                      1.0f / 11.0f},
                      RolloffGainCase{"LinearHalfWay", AudioRolloffMode::Linear, 1.0f, 6.0f, 0.5f},
                      RolloffGainCase{"LinearAtMaxIsSilent", AudioRolloffMode::Linear, 1.0f, 11.0f, 0.0f},
                      RolloffGainCase{"HalfBlendMixesBoth", AudioRolloffMode::Linear, 0.5f, 6.0f, 0.5f},
                      RolloffGainCase{"BlendZeroIgnoresDistance", AudioRolloffMode::Linear, 0.0f, 11.0f, 0.0f}),
    [](const ::testing::TestParamInfo<RolloffGainCase>& info) { return std::string(info.param.label); });

TEST_F(AudioSourceSpatialTest, GainFollowsTheSourceAndListenerFromFrameToFrame) {
    auto source = Tone(Vector3(0, 0, 2), 1.0f, AudioRolloffMode::Logarithmic, 1.0f, 500.0f);
    Frames(1);
    EXPECT_NEAR(Settled().first, 0.25f, 1e-5f);
    source->transform()->SetPosition(Vector3(0, 0, 8));
    Frames(1);
    // Eight times the minimum distance: 0.5 x 1/8 = 0.0625. Moving the listener to 7 then leaves a
    // distance of 1, where the gain is full again.
    EXPECT_NEAR(Settled().first, 0.0625f, 1e-5f);
    listener->transform()->SetPosition(Vector3(0, 0, 7));
    Frames(1);
    EXPECT_NEAR(Settled().first, 0.5f, 1e-5f) << "within the minimum distance";
}

TEST_F(AudioSourceSpatialTest, PanFollowsTheSideOfTheListener) {
    // Both positions used here, at distances 5 and about 7.07, lie inside the minimum of 10, so
    // the roll-off stays 1 and pan alone changes the channels.
    auto source = Tone(Vector3(5, 0, 0), 1.0f, AudioRolloffMode::Linear, 10.0f, 20.0f);
    Frames(1);
    auto [left, right] = Settled();
    EXPECT_NEAR(left, 0.0f, 1e-6f) << "fully to the right";
    EXPECT_NEAR(right, 0.5f, 1e-6f);

    // Turned about, the listener has the source on its left.
    listener->transform()->SetRotation(Quat::Euler(Vector3(0, 180, 0)));
    Frames(1);
    std::tie(left, right) = Settled();
    EXPECT_NEAR(left, 0.5f, 1e-5f);
    EXPECT_NEAR(right, 0.0f, 1e-5f);

    // Half way round to the front, the far side falls along the balance law.
    listener->transform()->SetRotation(Quat::Euler(Vector3(0, 0, 0)));
    source->transform()->SetPosition(Vector3(5, 0, 5));
    Frames(1);
    std::tie(left, right) = Settled();
    float expectLeft, expectRight;
    // At (5, 0, 5) the bearing is 45 degrees, whose sine is the square root of 0.5. The near side,
    // the right, keeps its full level.
    StereoPanGains(std::sqrt(0.5f), expectLeft, expectRight);
    EXPECT_NEAR(left, 0.5f * expectLeft, 1e-5f);
    EXPECT_NEAR(right, 0.5f, 1e-5f);
}

TEST_F(AudioSourceSpatialTest, WithoutAListenerPositionedSoundIsHeardAtFullGain) {
    auto source = Tone(Vector3(8, 0, 0), 1.0f, AudioRolloffMode::Linear, 1.0f, 10.0f);
    Frames(1);
    // Linear at 8 is (10 - 8) / 9 = 0.22, so the right channel is at about 0.11.
    EXPECT_LT(Settled().second, 0.2f);
    Object::Destroy(listener->gameObject());
    Frames(1);
    const auto [left, right] = Settled();
    // Neither roll-off nor pan applies any more, although the source is still off to one side.
    EXPECT_NEAR(left, 0.5f, 1e-6f);
    EXPECT_NEAR(right, 0.5f, 1e-6f);
}

TEST_F(AudioSourceSpatialTest, OneShotsArePositionedLikeTheClip) {
    // The source needs no clip of its own, since a one-shot brings one.
    auto source = MakeSource(nullptr, Vector3(0, 0, 4));
    source->SetSpatialBlend(1.0f);
    source->PlayOneShot(ConstantAsset(48000, 0.5f));
    // No game frame has run since PlayOneShot, so the voice must get its gain as it starts: 0.5 x
    // 1/4 = 0.125.
    EXPECT_NEAR(Settled().first, 0.125f, 1e-5f) << "logarithmic roll-off at 4 from the start";
    source->transform()->SetPosition(Vector3(0, 0, 2));
    Frames(1);
    // A one-shot already playing follows its source: at distance 2 the gain is 1/2.
    EXPECT_NEAR(Settled().first, 0.25f, 1e-5f);
}

} // namespace
} // namespace engine
