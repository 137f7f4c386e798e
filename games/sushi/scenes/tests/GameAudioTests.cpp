// The restaurant's sound as the app hosts it: in from the home menu's tile, the game's sound sets
// are read from the content with every member filled, the sound player is there, the radio plays
// its first station and a tap on it switches to the next (the silent one stops the music); the
// music preference off keeps the restaurant's music silent and the radio still. Leaving takes the
// music player and the ambience with it, visit after visit. The audio trace hears the station and
// the ambience, and the radio's tap sounds as it jumps to the next station.
#include "games/sushi/scenes/tests/SushiHostedFixture.h"

#include "games/sushi/interface/AudioControllers.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Maroki {
namespace {

struct Empties {
    int members = 0, empty = 0;
    void operator()(const char*, engine::Ref<SAEffect>& e) { Count(e && !e->Clips.empty()); }
    void operator()(const char*, engine::Ref<SALoop>& l) { Count(l && !l->Clips.empty()); }
    template <class T>
    void operator()(const char*, std::vector<T>& v) {
        Count(!v.empty());
    }
    void Count(bool filled) {
        ++members;
        if (!filled) ++empty;
    }
};

class SushiSound : public sushi_testing::SushiHostedFixture {
protected:
    void TearDown() override {
        engine::PlayerPrefs::DeleteKey(Game::kMusicKey);
        SushiHostedFixture::TearDown();
    }

    // In, then along to the bench, where the radio stands (the restaurant opens at the door).
    void Enter() {
        SushiHostedFixture::Enter();
        if (HasFatalFailure()) return;
        auto* manager = Game::Instance()->stationManager;
        ASSERT_TRUE(manager->Select(StationType::FoodPreparation, false));
        ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0));
        radio = nullptr;
        for (auto& r : engine::Object::FindObjectsOfType<RadioGUI>()) radio = r.get();
        ASSERT_TRUE(radio);
    }
    void TapRadio() {
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        Tap(ScreenOf(*camera, radio->touchCollider->bounds().center), {.moveFrames = 1});
    }
    // The clip the music player sounds, or none.
    static engine::AudioClip* Playing() {
        auto player = MusicPlayer::Instance();
        if (!player) return nullptr;
        for (const auto& loop : player->Loops())
            if (loop->source && loop->source->isPlaying() && loop->fadeOutT < 0.0f) return loop->source->clip().get();
        return nullptr;
    }
    bool PlaysStation(int index) {
        auto hub = AudioHub::restaurant();
        if (!hub || index >= hub->musicList.GetListCount()) return false;
        engine::AudioClip* clip = hub->musicList.music[static_cast<size_t>(index)].clip.get();
        return FramesUntil([&] { return Playing() == clip; }, 20.0);
    }
    RadioGUI* radio = nullptr;
};

TEST_F(SushiSound, TheSoundSetsLoadTheRadioPlaysItsStationsAndATapSwitchesToTheNext) {
    engine::WeakRef<RestaurantAudioController> firstAmbience;
    engine::WeakRef<MusicPlayer> firstPlayer;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        Enter();
        auto hub = AudioHub::restaurant();
        auto food = AudioHub::foodHub();
        ASSERT_TRUE(hub && food) << "the root handed its sound sets in";
        Empties e;
        hub->VisitRecords([&](const char*, auto& record) { record.Visit(e); });
        food->VisitRecords([&](const char*, auto& record) { record.Visit(e); });
        EXPECT_EQ(e.members, 158);
        EXPECT_EQ(e.empty, 0) << "every member of the restaurant's and the food's sets has its sounds";
        ASSERT_EQ(hub->musicList.GetListCount(), 4) << "three stations and the silent one";
        EXPECT_FALSE(AudioManager::IsLoadingScene()) << "a sound player is there";
        auto* ambience = Game::Instance()->restaurantAudioController;
        ASSERT_TRUE(ambience);
        ASSERT_TRUE(FramesUntil([&] { return ambience->IndoorSource() && ambience->OutdoorSource(); }, 5.0))
            << "the ambience loops sound";

        const int first = hub->musicList.GetCurrentIndex();
        ASSERT_GE(first, 0);
        EXPECT_TRUE(PlaysStation(first)) << "the radio plays its station";
        // Round the stations by taps: each tap the next, the silent one stops the music.
        for (int tap = 1; tap <= 4; ++tap) {
            const int expected = (first + tap) % 4;
            SCOPED_TRACE("tap " + std::to_string(tap));
            TapRadio();
            ASSERT_TRUE(FramesUntil([&] { return hub->musicList.GetCurrentIndex() == expected; }, 10.0));
            if (hub->musicList.IsCurrentIndexSilent()) {
                EXPECT_TRUE(FramesUntil([] { return Playing() == nullptr; }, 5.0)) << "the silent station";
            } else {
                EXPECT_TRUE(PlaysStation(expected));
            }
            // A tap is taken only once the tracks have loaded.
            ASSERT_TRUE(FramesUntil([] { return MusicPlayer::Instance()->IsAllTracksLoaded(); }, 20.0));
        }
        firstAmbience = ambience->gameObject()->GetComponent<RestaurantAudioController>();
        firstPlayer = engine::WeakRef<MusicPlayer>(MusicPlayer::Instance());
        Leave();
        EXPECT_TRUE(firstAmbience.Expired()) << "the ambience went with the restaurant";
        EXPECT_TRUE(firstPlayer.Expired()) << "the music player went with the game";
        EXPECT_FALSE(AudioHub::restaurant()) << "the sound sets were taken back";
    }
}

// What the speakers get, from the audio trace: the radio's first station and the room's ambience at
// the bench; a tap on the radio sounds its touch and its jump, and the next station comes in.
TEST_F(SushiSound, TheStationAndTheRoomAreHeardAndATapOnTheRadioSoundsAsItJumps) {
    engine::AudioTrace::Start();
    Enter();
    auto hub = AudioHub::restaurant();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(PlaysStation(hub->musicList.GetCurrentIndex()));
    ASSERT_TRUE(FramesUntil([] { return MusicPlayer::Instance()->IsAllTracksLoaded(); }, 20.0));
    // The stations heard so far, each once however often it was started.
    auto stations = [] {
        std::set<std::string> names;
        for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
            if (r.volume > 0.0f && r.clip.rfind("RadioStation", 0) == 0) names.insert(r.clip);
        return names;
    };
    EXPECT_EQ(stations().size(), 1u) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("indoorAmbience"));
    EXPECT_FALSE(pipkin_test::Heard("radioJump"));
    TapRadio();
    Frames(30);
    EXPECT_TRUE(pipkin_test::Heard("radioTouchIn")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("radioJump"));
    EXPECT_EQ(stations().size(), 2u) << "the next station";
    Leave();
}

TEST_F(SushiSound, MusicOffKeepsTheRestaurantSilentAndTheRadioStill) {
    engine::PlayerPrefs::SetInt(Game::kMusicKey, 0);
    Enter();
    auto hub = AudioHub::restaurant();
    ASSERT_TRUE(hub);
    Frames(60);
    EXPECT_EQ(Playing(), nullptr);
    const int station = hub->musicList.GetCurrentIndex();
    TapRadio();
    Frames(60);
    EXPECT_EQ(hub->musicList.GetCurrentIndex(), station) << "the radio does not switch";
    EXPECT_EQ(Playing(), nullptr) << "and nothing plays";
    EXPECT_FALSE(AudioManager::IsLoadingScene()) << "the game's other sounds still have their player";
}

} // namespace
} // namespace Maroki
