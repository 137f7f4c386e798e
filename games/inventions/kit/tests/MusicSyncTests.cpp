// The music switch on the engine's real mixer, rendered by hand a frame's worth at a time: the
// first track at once, the next one a second later on the playing one's sample and cross-faded,
// the one-place queue, wrong track numbers, and the music preference read on waking and resuming.
#include "games/inventions/kit/MusicSync.h"

#include "games/inventions/kit/GamePreferences.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tinkra::Scripts {
namespace {

using engine::Ref;

constexpr int kRate = engine::Mixer::kSampleRate;
constexpr int kFrameSamples = kRate / 60;

class TinkraMusic : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
    }
    // A quiet loop of `seconds`, different for each track.
    static Ref<engine::AudioClip> Track(int index, double seconds = 4.0) {
        std::vector<float> s(static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = 0.1f * static_cast<float>(std::sin(0.01 * static_cast<double>((index + 1) * static_cast<int>(i))));
        return engine::AudioClip::Create("track" + std::to_string(index), 1, kRate, s);
    }
    Ref<MusicSync> Make(std::vector<Ref<engine::AudioClip>> tracks, int musicPreference = 1) {
        engine::PlayerPrefs::SetInt(GamePreferences::kMusicEnabled, musicPreference);
        auto music = engine::GameObject::Create("MusicSync")->AddComponent<MusicSync>();
        music->tracks = std::move(tracks);
        return music;
    }
    Ref<MusicSync> MakeThree(int musicPreference = 1) { return Make({Track(0), Track(1), Track(2)}, musicPreference); }
    // One frame: its sound first, as the output device would take it, then the frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::AudioEngine::Render(kFrameSamples);
            Frames(1);
        }
    }
    // Steps until the fade has ended; the number of frames it took, or -1 after `limit`.
    int StepUntilFadeEnds(const Ref<MusicSync>& music, int limit = 400) {
        for (int i = 0; i <= limit; ++i) {
            if (!music->isFading()) return i;
            Step();
        }
        return -1;
    }
    void AppPauseAndResume() {
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
    }
};

TEST_F(TinkraMusic, TheFirstChoiceStartsItsTrackAtOnceWithoutAFade) {
    auto music = MakeThree();
    EXPECT_EQ(MusicSync::_instance.get(), music.get());
    EXPECT_FALSE(music->currentChannel()->isPlaying()) << "silent until a track is chosen";
    MusicSync::ChangeTrack(2);
    EXPECT_EQ(music->currentTrack(), 2);
    EXPECT_FALSE(music->isFading());
    EXPECT_EQ(music->currentChannel()->clip().get(), music->tracks[2].get());
    EXPECT_TRUE(music->currentChannel()->isPlaying());
    EXPECT_FLOAT_EQ(music->currentChannel()->volume(), 1.0f);
    EXPECT_TRUE(music->currentChannel()->loop());
    Step(3);
    EXPECT_EQ(music->currentChannel()->timeSamples(), 3 * kFrameSamples);
}

TEST_F(TinkraMusic, ASecondChoiceStartsOneSecondLaterOnTheSameSampleAndCrossFades) {
    auto music = MakeThree();
    MusicSync::ChangeTrack(0);
    Step(30);
    const int before = music->currentChannel()->timeSamples();
    ASSERT_EQ(before, 30 * kFrameSamples);
    MusicSync::ChangeTrack(1);
    ASSERT_TRUE(music->isFading());
    EXPECT_EQ(music->toTrack(), 1);
    const Ref<engine::AudioSource> incoming = music->toChannel();
    const Ref<engine::AudioSource> outgoing = music->currentChannel();
    EXPECT_EQ(incoming->clip().get(), music->tracks[1].get());
    EXPECT_EQ(incoming->timeSamples(), before + kRate) << "where the playing track is when the new one starts";
    EXPECT_FLOAT_EQ(incoming->volume(), 0.0f);

    // Half a second in: the new track waits on the audio clock; the old one plays on at full volume.
    Step(30);
    EXPECT_EQ(incoming->timeSamples(), before + kRate);
    EXPECT_FLOAT_EQ(outgoing->volume(), 1.0f);
    // Just past the second: both on the same sample, every frame of the fade.
    Step(31);
    EXPECT_EQ(incoming->timeSamples(), outgoing->timeSamples());
    EXPECT_GT(incoming->timeSamples(), before + kRate);
    // A linear fade over one second: the same step down every frame, the two volumes adding to one.
    int fadeFrames = outgoing->volume() < 1.0f ? 1 : 0;
    float last = outgoing->volume();
    while (music->isFading() && fadeFrames < 200) {
        Step();
        if (!music->isFading()) break;
        ASSERT_EQ(incoming->timeSamples(), outgoing->timeSamples()) << "fade frame " << fadeFrames;
        EXPECT_NEAR(incoming->volume() + outgoing->volume(), 1.0f, 1e-5f);
        if (outgoing->volume() < 1.0f) {
            if (last < 1.0f) {
                EXPECT_NEAR(last - outgoing->volume(), 1.0f / 60.0f, 1e-4f) << "fade frame " << fadeFrames;
            }
            ++fadeFrames;
        }
        last = outgoing->volume();
    }
    EXPECT_NEAR(fadeFrames + 1, 60, 1) << "frames of the fade, the last included";
    EXPECT_FALSE(music->isFading());
    EXPECT_EQ(music->currentTrack(), 1);
    EXPECT_EQ(music->toTrack(), -1);
    EXPECT_EQ(music->currentChannel().get(), incoming.get()) << "the channels swap";
    EXPECT_FALSE(outgoing->isPlaying());
    EXPECT_FLOAT_EQ(incoming->volume(), 1.0f);
    EXPECT_TRUE(incoming->isPlaying());
}

TEST_F(TinkraMusic, ChoicesDuringAFadeWaitInAOnePlaceQueue) {
    struct Case {
        std::vector<int> during; // chosen while 0 fades to 1
        int queued;              // what waits at the end of the fade
    } cases[] = {
        {{2}, 2},       {{2, 0}, 0}, // the latest wins
        {{1}, -1},                   // the track being faded in: nothing
        {{0}, 0},                    // the playing track: queued
        {{1, 2, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case with " << c.during.size() << " choices, queued " << c.queued);
        auto music = MakeThree();
        MusicSync::ChangeTrack(0);
        Step(10);
        MusicSync::ChangeTrack(1);
        Step(5);
        for (int t : c.during) MusicSync::ChangeTrack(t);
        EXPECT_EQ(music->queuedTrack(), c.queued);
        EXPECT_EQ(music->toTrack(), 1);
        for (int i = 0; i < 400 && music->currentTrack() != 1; ++i) Step();
        ASSERT_EQ(music->currentTrack(), 1);
        EXPECT_EQ(music->queuedTrack(), -1);
        // The queued track fades in next, from the playing one's position a second on.
        EXPECT_EQ(music->toTrack(), c.queued);
        EXPECT_EQ(music->isFading(), c.queued >= 0);
        EXPECT_GE(StepUntilFadeEnds(music), 0);
        EXPECT_EQ(music->currentTrack(), c.queued >= 0 ? c.queued : 1);
        engine::Object::DestroyImmediate(music->gameObject());
    }
}

TEST_F(TinkraMusic, AWrongTrackNumberLogsAndChangesNothing) {
    const struct {
        int track;
        bool playing; // a track already plays
    } cases[] = {{3, false}, {3, true}, {-1, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "track " << c.track << (c.playing ? " while playing" : ""));
        logs.clear();
        auto music = MakeThree();
        if (c.playing) MusicSync::ChangeTrack(0);
        MusicSync::ChangeTrack(c.track);
        EXPECT_EQ(CountLogs(engine::LogType::Error, "Incorrect track number supplied: " + std::to_string(c.track)), 1);
        EXPECT_EQ(music->currentTrack(), c.playing ? 0 : -1);
        EXPECT_FALSE(music->isFading());
        EXPECT_EQ(music->currentChannel()->isPlaying(), c.playing);
        engine::Object::DestroyImmediate(music->gameObject());
    }
}

TEST_F(TinkraMusic, TracksThatCannotMeetOnASampleFadeAfterTheTriesRunOut) {
    // Frames from the choice to the first lowered volume: the same-length track fades as soon as
    // the wait is over; a short one never lands on the long one's sample and waits out the tries.
    auto framesToFade = [&](double secondLength) {
        auto music = Make({Track(0), Track(1, secondLength)});
        MusicSync::ChangeTrack(0);
        Step(30);
        MusicSync::ChangeTrack(1);
        const Ref<engine::AudioSource> outgoing = music->currentChannel();
        int frames = 0;
        while (outgoing->volume() >= 1.0f && frames < 400) Step(), ++frames;
        engine::Object::DestroyImmediate(music->gameObject());
        return frames;
    };
    const int aligned = framesToFade(4.0);
    EXPECT_NEAR(aligned, 61, 2);
    EXPECT_EQ(framesToFade(0.25), aligned + 10);
}

TEST_F(TinkraMusic, WithTheMusicOffChoicesAreKeptSilentUntilTheAppResumesWithItOn) {
    auto music = MakeThree(0);
    EXPECT_FALSE(music->musicEnabled());
    MusicSync::ChangeTrack(0);
    EXPECT_EQ(music->currentTrack(), 0);
    EXPECT_FALSE(music->currentChannel()->isPlaying());
    MusicSync::ChangeTrack(2);
    EXPECT_TRUE(music->isFading());
    Step(180);
    EXPECT_TRUE(music->isFading()) << "no fade advances with the music off";
    EXPECT_FLOAT_EQ(music->currentChannel()->volume(), 1.0f);
    EXPECT_FALSE(music->currentChannel()->isPlaying());
    EXPECT_FALSE(music->toChannel()->isPlaying());

    engine::PlayerPrefs::SetInt(GamePreferences::kMusicEnabled, 1);
    AppPauseAndResume();
    EXPECT_TRUE(music->musicEnabled());
    EXPECT_TRUE(music->currentChannel()->isPlaying());
    EXPECT_TRUE(music->toChannel()->isPlaying());
    ASSERT_GE(StepUntilFadeEnds(music), 0) << "the fade goes on once the music is on";
    EXPECT_EQ(music->currentTrack(), 2);
    EXPECT_TRUE(music->currentChannel()->isPlaying());

    // Resuming with the music still on does not restart the playing track.
    const int at = music->currentChannel()->timeSamples();
    AppPauseAndResume();
    EXPECT_EQ(music->currentChannel()->timeSamples(), at);

    engine::PlayerPrefs::SetInt(GamePreferences::kMusicEnabled, 0);
    AppPauseAndResume();
    EXPECT_FALSE(music->currentChannel()->isPlaying());
    EXPECT_FALSE(music->toChannel()->isPlaying());
}

TEST_F(TinkraMusic, AChangeWithNoMusicSyncAliveIsIgnored) {
    MusicSync::ChangeTrack(0);
    auto music = MakeThree();
    engine::Object::DestroyImmediate(music->gameObject());
    EXPECT_EQ(MusicSync::_instance, nullptr);
    MusicSync::ChangeTrack(1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Incorrect track number"), 0);
}

} // namespace
} // namespace Tinkra::Scripts
