// The lab's sound player, music across scenes and room ambience, over clips made in code: the
// players in turn (the ninth cuts the first), the cache and its keys, music, delayed and
// positional sounds, the one-manager rule, the music's position carried over a scene load, the
// ambience's cross-fade and the "zintra_music" preference.
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/MusicPreference.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/kit/tests/SoundFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <optional>

namespace Zintra {
namespace {

using engine::Ref;

// Drives the lab's sound classes through their calls and members and checks which source holds
// which clip, at what time and volume. Clips are added by key with AddClip, and the managers then
// look them up by name. Hear moves the playing sound on, while Frames runs updates at 60 to the
// second, so frame counts in the cases stand for fade and delay times. Order matters inside a
// case, because the managers keep their cache, next player and last music time between calls.
class LabAudio : public testing::SoundFixture {};

TEST_F(LabAudio, OneShotsTakeThePlayersInTurnAndTheNinthCutsTheFirst) {
    for (int i = 0; i < 9; ++i) AddClip("Audio/s" + std::to_string(i) + ".wav", 2.0f);
    std::vector<Ref<engine::AudioSource>> used;
    // Each sound has its own pitch, so the ninth can be recognised: 1.0 + 0.1 * 8 = 1.8, checked
    // on the first player below.
    for (int i = 0; i < 9; ++i)
        used.push_back(AudioManager::Play("s" + std::to_string(i), 1.0f + 0.1f * float(i), 0.5f));
    auto manager = AudioManager::Existing();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->sources.size(), 8u);
    EXPECT_EQ(manager->audioManagerObject()->name(), "AudioManager");
    EXPECT_TRUE(manager->gameObject()->scene() == engine::SceneManager::DontDestroyOnLoadScene());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(used[size_t(i)].get(), manager->sources[size_t(i)].get()) << i;
    EXPECT_EQ(used[8].get(), used[0].get()) << "the ninth takes the oldest player";
    // Nine plays over eight players wrap round, leaving index 1 as the next to be used.
    EXPECT_EQ(manager->currentSource, 1);
    EXPECT_EQ(used[0]->clip(), clips["Audio/s8.wav"]) << "the first sound is cut";
    EXPECT_TRUE(used[0]->isPlaying());
    EXPECT_FLOAT_EQ(used[0]->pitch(), 1.8f);
    EXPECT_EQ(used[1]->clip(), clips["Audio/s1.wav"]) << "the others sound on";
    EXPECT_TRUE(used[1]->isPlaying());
    EXPECT_FLOAT_EQ(used[1]->volume(), 0.5f);
    // Music has a source outside the eight, so a run of one-shots cannot cut it.
    EXPECT_NE(manager->musicSource.get(), used[0].get());
    EXPECT_TRUE(manager->musicSource->loop());
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0.8f);
    EXPECT_TRUE(manager->sources3D.empty()) << "a manager made on use has no positional players";
}

TEST_F(LabAudio, NamesFindTheirClipOnceByTheKeysInOrder) {
    AddClip("Audio/both.aif");
    AddClip("Audio/both.wav");
    AddClip("Audio/wavOnly.wav");
    struct Case {
        const char* name;
        const char* key; // of the clip found, or null
    } cases[] = {{"both", "Audio/both.aif"}, {"wavOnly", "Audio/wavOnly.wav"}, {"missing", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioManager::GetClip(c.name);
        EXPECT_EQ(clip, c.key ? clips[c.key] : nullptr);
    }
    // This one lookup shows that .aiff is tried first; the search then stops at .aif and does not
    // reach .wav.
    EXPECT_EQ(LookupsOf("Audio/both.aiff"), 1);
    EXPECT_EQ(LookupsOf("Audio/both.wav"), 0) << "the first key found ends the search";
    // A missing name is cached as none: played silently, preloaded, and not searched again.
    auto player = AudioManager::Play("missing", 1.0f, 1.0f);
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->clip());
    EXPECT_FALSE(player->isPlaying());
    AudioManager::PreLoad("missing");
    // GetClip, Play and PreLoad have each asked for the name by now, yet it was searched for once.
    EXPECT_EQ(LookupsOf("Audio/missing.wav"), 1);
    AddClip("Audio/missing.wav");
    // The clip exists now, but the cached miss still answers.
    EXPECT_FALSE(AudioManager::GetClip("missing"));
    AudioManager::Clear();
    EXPECT_TRUE(AudioManager::GetClip("missing")) << "found after the cache is cleared";
    EXPECT_EQ(AudioManager::GetClipName("splash"), "Audio/splash");
}

TEST_F(LabAudio, MusicLoopsAndRestartsDelayedSoundsWaitAndPlayingIsAskedOfCachedNames) {
    AddClip("Audio/music/lab.wav", 4.0f);
    AddClip("Audio/splash.wav", 1.0f);
    // The overload with a bool plays on musicSource; the one with two floats takes a one-shot
    // player.
    AudioManager::Play("music/lab", true);
    auto manager = AudioManager::Existing();
    auto music = manager->musicSource;
    ASSERT_TRUE(music->isPlaying());
    Hear(1.5f);
    EXPECT_NEAR(music->time(), 1.5f, 0.01f);
    AudioManager::Play("music/lab", true);
    EXPECT_NEAR(music->time(), 0.0f, 0.01f) << "the same music again starts from the beginning";
    EXPECT_TRUE(AudioManager::IsSourcePlaying(music, "music/lab"));
    EXPECT_FALSE(AudioManager::IsSourcePlaying(music, "notCached")) << "a name never played is not playing";

    // Half a second is 30 frames: after 20 the sound still waits, and after 32 it has begun. It
    // lands on sources[0] because music used none of the eight.
    AudioManager::PlayWithDelay("splash", 0.5f);
    Frames(20); // 1/3 s
    EXPECT_FALSE(manager->sources[0]->isPlaying());
    Frames(12);
    EXPECT_TRUE(AudioManager::IsSourcePlaying(manager->sources[0], "splash"));
}

TEST_F(LabAudio, ASecondManagerIsRefusedAndDestroyingTheFirstStartsAfresh) {
    AddClip("Audio/splash.wav");
    auto first = AudioManager::instance();
    // Puts an entry in the first manager's cache, so that the empty pool at the end shows the new
    // one inherits nothing.
    AudioManager::GetClip("splash");
    auto go = engine::GameObject::Create("Placed");
    auto second = go->AddComponent<AudioManager>();
    EXPECT_EQ(CountLogs(engine::LogType::Error, AudioManager::kSecondManagerError), 1);
    EXPECT_TRUE(second->sources.empty());
    EXPECT_FALSE(second->musicSource);
    EXPECT_EQ(AudioManager::instance().get(), first.get());

    // Taken before the manager is destroyed, so that its end can be watched through this
    // reference.
    auto object = AudioManager::audioManagerObject();
    engine::Object::Destroy(first);
    Frames(1);
    EXPECT_FALSE(object) << "the manager takes its object with it";
    EXPECT_FALSE(AudioManager::Existing());
    auto fresh = AudioManager::instance();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_EQ(fresh->clipPool()->size(), 0u);
}

TEST_F(LabAudio, PositionalSoundsFollowTheirObjectAndNeedTheirPlayers) {
    AddClip("Audio/thunder1.wav");
    auto go = engine::GameObject::Create("Placed");
    // Kept inactive while the component is added, so that use3DSources is already set when the
    // manager wakes and makes its players.
    go->SetActive(false);
    auto manager = go->AddComponent<AudioManager>();
    manager->use3DSources = true;
    go->SetActive(true);
    ASSERT_EQ(manager->sources3D.size(), 5u);
    for (const auto& carrier : manager->sources3D) {
        EXPECT_EQ(carrier->name(), "3D audio");
        auto source = carrier->GetComponent<engine::AudioSource>();
        EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Linear);
        EXPECT_FLOAT_EQ(source->maxDistance(), 60.0f);
    }
    auto cloud = engine::GameObject::Create("Cloud");
    cloud->transform()->SetPosition(engine::Vector3(3, 4, 0));
    // Six sounds over five players wrap to index 1, and all five carriers now hang under the
    // cloud.
    for (int i = 0; i < 6; ++i) AudioManager::Play3D("thunder1", cloud->transform());
    EXPECT_EQ(manager->current3DSource, 1);
    EXPECT_EQ(manager->sources3D[0]->transform()->parent().get(), cloud->transform().get());
    // A player that went with its object is made anew.
    engine::Object::Destroy(cloud);
    Frames(1);
    auto again = manager->PlayAndForget3D("thunder1", nullptr);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isPlaying());
    EXPECT_TRUE(manager->sources3D[1]);

    engine::Object::Destroy(go);
    Frames(1);
    // The manager made here on demand has use3DSources off, so the call gives null and logs a
    // single warning.
    EXPECT_FALSE(AudioManager::instance()->PlayAndForget3D("thunder1", nullptr)) << "no positional players asked";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "positional"), 1);
}

// A scene with the continuous music player on a player of the scene's music.
void RegisterMusicScene(const std::string& name, Ref<engine::AudioClip> clip) {
    // The clip is captured by value because the scene is built later, at LoadScene, when this
    // function has long returned.
    engine::SceneManager::RegisterScene("Assets/Tests/" + name + ".scene", [clip](engine::Scene) {
        auto go = engine::GameObject::Create("Music");
        auto source = go->AddComponent<engine::AudioSource>();
        // Starting is left to ContinuousMusicPlayer; otherwise the source would sound even with
        // the music preference off.
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        source->SetClip(clip);
        // Added last, so the source already has its clip and loop setting when the player meets
        // it.
        go->AddComponent<ContinuousMusicPlayer>();
    });
}

TEST_F(LabAudio, MusicCarriesOnAcrossASceneLoadHalfASecondBack) {
    auto clip = AddClip("Audio/music/lab.wav", 10.0f);
    RegisterMusicScene("MusicA", clip);
    RegisterMusicScene("MusicB", clip);
    struct Case {
        float heard;   // seconds of the first scene's music
        // Half a second is taken off the time heard: 3.0 gives 2.5, while 0.3 would give -0.2 and
        // is held at 0.
        float startAt; // where the next scene's begins
    } cases[] = {{3.0f, 2.5f}, {0.3f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        // Clears the position left by the previous case, so that MusicA starts from the beginning.
        ContinuousMusicPlayer::SetLastTime(0.0f);
        engine::SceneManager::LoadScene("MusicA");
        Frames(1);
        auto first = ContinuousMusicPlayer::Instance();
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->mAudio->isPlaying());
        Hear(c.heard);
        // The frame after Hear lets the player note its new position, which lastTime then reports.
        Frames(1);
        EXPECT_NEAR(ContinuousMusicPlayer::lastTime(), c.heard, 0.01f);
        engine::SceneManager::LoadScene("MusicB");
        Frames(1);
        auto next = ContinuousMusicPlayer::Instance();
        ASSERT_TRUE(next);
        EXPECT_NE(next.get(), first.get());
        EXPECT_NEAR(next->mAudio->time(), c.startAt, 0.01f);
        EXPECT_TRUE(next->mAudio->isPlaying());
    }
    // It fades in at 0.5 a second up to 0.6, and out at 1 a second.
    auto music = ContinuousMusicPlayer::Instance();
    // 30 frames are half a second, so the volume reaches 0.25. The 60 after that would bring it to
    // 0.75, but it stops at 0.6; fading out for half a second then takes off 0.5 and leaves 0.1.
    Frames(30);
    EXPECT_NEAR(music->mAudio->volume(), 0.25f, 0.02f);
    Frames(60);
    EXPECT_FLOAT_EQ(music->mAudio->volume(), 0.6f);
    music->FadeOut();
    Frames(30);
    EXPECT_NEAR(music->mAudio->volume(), 0.1f, 0.02f);
}

TEST_F(LabAudio, TheMusicPreferenceSilencesMusicAndAmbience) {
    auto clip = AddClip("Audio/music/lab.wav", 10.0f);
    RegisterMusicScene("MusicPref", clip);
    struct Case {
        std::optional<int> stored;
        // Absent and non-zero values all count as on; only a stored 0 turns music off.
        bool on;
    } cases[] = {{std::nullopt, true}, {1, true}, {7, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // The preference is written before the scene loads, because the music player decides then
        // whether to start.
        if (c.stored) engine::PlayerPrefs::SetInt(kMusicPreferenceKey, *c.stored);
        else engine::PlayerPrefs::DeleteKey(kMusicPreferenceKey);
        EXPECT_EQ(MusicPreferenceOn(), c.on);
        engine::SceneManager::LoadScene("MusicPref");
        Frames(1);
        EXPECT_EQ(ContinuousMusicPlayer::Instance()->mAudio->isPlaying(), c.on);
        auto go = engine::GameObject::Create("Ambience");
        go->AddComponent<RoomAmbience>();
        RoomAmbience::SetPlaying(true);
        // Playing was asked for with true each time, so a false here comes from the preference
        // alone.
        EXPECT_EQ(RoomAmbience::instance()->play, c.on);
    }
}

TEST_F(LabAudio, AmbienceCrossFadesFromTheLabToTheToolRoom) {
    auto go = engine::GameObject::Create("Ambience");
    // Inactive until the loops and maxVolume are set, so the ambience wakes with all of them in
    // place.
    go->SetActive(false);
    auto ambience = go->AddComponent<RoomAmbience>();
    auto loop = [&](const char* key) {
        auto s = go->AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetLoop(true);
        s->SetClip(AddClip(key, 8.0f));
        return s;
    };
    ambience->labAmbience = loop("Audio/ambience/lab.wav");
    ambience->toolAmbience = loop("Audio/ambience/tool.wav");
    ambience->maxVolume = 0.5f;
    go->SetActive(true);
    EXPECT_TRUE(go->scene() == engine::SceneManager::DontDestroyOnLoadScene());

    // Until a scene says which loop, nothing sounds.
    Frames(1);
    // The object is awake and has its loops, but neither is chosen before SetPlaying and
    // SetVolumeLevel are called.
    EXPECT_FALSE(ambience->onSource);
    EXPECT_FALSE(ambience->labAmbience->isPlaying());

    RoomAmbience::SetPlaying(true);
    // False picks the lab loop and true the tool loop.
    RoomAmbience::SetVolumeLevel(false);
    Frames(1);
    ASSERT_TRUE(ambience->labAmbience->isPlaying());
    // The lab loop has no fixed starting point, so only the range of its 8 second clip is checked.
    const float labStart = ambience->labAmbience->time();
    EXPECT_GE(labStart, 0.0f);
    EXPECT_LE(labStart, 8.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(ambience->labAmbience->volume(), 0.5f);

    // The next scene is a tool room.
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(true);
    Frames(1);
    EXPECT_TRUE(ambience->toolAmbience->isPlaying());
    EXPECT_NEAR(ambience->toolAmbience->time(), 2.0f, 0.01f) << "the tool loop starts 2 s in";
    // With the frame above that makes 15, a quarter of a second. At one unit a second the lab loop
    // falls from 0.5 to 0.25 while the tool loop climbs from 0 to 0.25.
    Frames(14); // a quarter of a second in all
    EXPECT_NEAR(ambience->labAmbience->volume(), 0.25f, 0.02f);
    EXPECT_NEAR(ambience->toolAmbience->volume(), 0.25f, 0.02f);
    // 35 frames in all pass the half second a full fade from 0.5 takes, so the old loop has
    // stopped too.
    Frames(20);
    EXPECT_FALSE(ambience->labAmbience->isPlaying()) << "faded out and stopped";
    EXPECT_FLOAT_EQ(ambience->toolAmbience->volume(), 0.5f);

    // Back buttons: the tool loop fades out too.
    RoomAmbience::SetPlaying(false);
    Frames(35);
    EXPECT_FALSE(ambience->toolAmbience->isPlaying());

    // The newest ambience wins.
    auto other = engine::GameObject::Create("Ambience 2");
    auto newer = other->AddComponent<RoomAmbience>();
    // No frame has run since the newer one was added, so the older object must go at once.
    EXPECT_FALSE(go);
    EXPECT_EQ(RoomAmbience::instance().get(), newer.get());
    engine::Object::Destroy(other);
    Frames(1);
    // With no ambience left, the call must only warn.
    RoomAmbience::SetPlaying(true);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, RoomAmbience::kNoAmbienceWarning), 1);
}

TEST_F(LabAudio, LeavingTheGameTakesDownTheKeptSoundObjects) {
    // No clip was added for this name; the call serves only to bring the manager into being.
    AudioManager::Play("splash", 1.0f, 1.0f);
    auto manager = AudioManager::audioManagerObject();
    auto ambience = engine::GameObject::Create("Ambience");
    ambience->AddComponent<RoomAmbience>();
    // A non-zero time, so that the reset to 0 below can be seen.
    ContinuousMusicPlayer::SetLastTime(12.0f);
    ASSERT_TRUE(manager);
    // The checks follow without a frame between, so the kept objects must be gone when this
    // returns.
    ResetStatics();
    EXPECT_FALSE(manager);
    EXPECT_FALSE(ambience);
    EXPECT_FALSE(AudioManager::Existing());
    EXPECT_FALSE(RoomAmbience::instance());
    EXPECT_EQ(ContinuousMusicPlayer::lastTime(), 0.0f);
    EXPECT_TRUE(AudioManager::instance()) << "entering again makes a fresh one";
}

} // namespace
} // namespace Zintra
