// The restaurant's sound sets read from the built content, the game's sound operations on a real
// player, the music player on the engine mixer, and the radio's stations.
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Maroki {
namespace {

namespace fs = std::filesystem;

// The generated content, found above the test's working folder or its binary.
fs::path ContentRoot() {
    // The search climbs from the working folder and then from the binary's folder; the first
    // folder holding this path, directly or under build, wins.
    const fs::path rel = "generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_";
    for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path()})
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            if (fs::exists(p / rel)) return p / rel;
            if (fs::exists(p / "build" / rel)) return p / "build" / rel;
            // Stops at the file system's root, whose parent is itself; the loop's own test for an
            // empty path would not end it.
            if (p == p.parent_path()) break;
        }
    return {};
}

// Serves both text and sound files, so the bytes are read unchanged. A file that does not open
// yields an empty string.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Makes a mono clip of a constant 0.1 at 8000 Hz, so 2 seconds are 16000 samples. Tests using it
// need no built sound files for their tracks.
engine::Ref<engine::AudioClip> Tone(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.1f);
    return engine::AudioClip::Create(name, 1, 8000, samples);
}

class AudioInterfaceTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        root = ContentRoot();
        // When this fails GoogleTest skips the test body but still runs TearDown, so TearDown must
        // cope with a half-finished setup.
        ASSERT_FALSE(root.empty()) << "the sushi content is not built";
        // Both lookups are members because the tests hand them to the readers. They read root
        // through this when called, and give null for a missing file.
        clips = [this](std::string_view key) -> engine::Ref<engine::AudioClip> {
            const fs::path p = root / std::string(key);
            if (!fs::exists(p)) return nullptr;
            const std::string bytes = ReadText(p);
            return engine::AudioClip::LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                                     std::string(key));
        };
        // Marker files sit at the key's path with .json added, so the key itself carries no
        // extension.
        markers = [this](std::string_view key) {
            const fs::path p = root / (std::string(key) + ".json");
            return fs::exists(p) ? ReadAudioMarkersText(ReadText(p), key) : nullptr;
        };
    }
    void TearDown() override {
        // Clears the static hub references before the engine is torn down, so no hub leaks into
        // the next test.
        AudioHub::UnsetRefs();
        EngineFixture::TearDown();
    }
    fs::path root;
    ClipLookup clips;
    MarkerLookup markers;
};

// Counts members and checks each is filled with the right kind.
struct Census {
    // The totals are per kind of member, while empty counts gaps of all kinds: a null set, a set
    // without clips, or an array without elements.
    int effects = 0, loops = 0, arrays = 0, empty = 0;
    std::vector<std::string> names;
    // Overload resolution does the kind check: a member's declared type picks the effect, loop or
    // array version, so changing a member from effect to loop moves it to another total.
    void operator()(const char* n, engine::Ref<SAEffect>& e) { count(n, e, effects); }
    void operator()(const char* n, engine::Ref<SALoop>& l) { count(n, l, loops); }
    template <class T>
    void operator()(const char* n, std::vector<T>& v) {
        names.push_back(n);
        ++arrays;
        // Only the array's length is looked at, not the sets inside it.
        if (v.empty()) ++empty;
    }
    template <class T>
    void count(const char* n, T& r, int& kind) {
        names.push_back(n);
        ++kind;
        // The null test comes first, as a member that was not read has no clip list to look into.
        if (!r || r->Clips.empty()) ++empty;
    }
};

TEST_F(AudioInterfaceTest, EveryMemberOfTheThreeSoundSetsIsReadFromTheBuiltContent) {
    // Capturing starts before the three reads and must be ended by fetching the text, so that one
    // check covers what all of them report.
    testing::internal::CaptureStderr();
    auto restaurant = ReadAudioHubRestaurantText(ReadText(root / "AudioHubRestaurant.asset.json"), clips, markers,
                                                 "AudioHubRestaurant");
    auto food =
        ReadAudioHubFood(nlohmann::json::parse(ReadText(root / "AudioHubFood.asset.json")), clips, "AudioHubFood");
    auto start = ReadAudioHubStartScene(nlohmann::json::parse(ReadText(root / "AudioHubStartScene.asset.json")), clips,
                                        "AudioHubStartScene");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Sound"), std::string::npos) << log;

    struct Row {
        const char* record;
        int effects, loops, arrays;
    };
    // Rows stand in the order in which VisitRecords goes through the hub, since they are matched
    // by position. A new record needs its row at the same place, and a new member needs its count
    // raised.
    std::vector<Row> expected = {{"general", 6, 2, 0},     {"fridge", 8, 2, 0},        {"tray", 32, 2, 1},
                                 {"shaperTool", 16, 3, 0}, {"rolling", 12, 4, 0},      {"frying", 11, 4, 1},
                                 {"cutting", 2, 0, 0},     {"presentation", 28, 3, 0}, {"serving", 7, 0, 0},
                                 {"radio", 5, 0, 0}};
    size_t i = 0;
    restaurant->VisitRecords([&](const char* name, auto& record) {
        // A fresh count for each record keeps the totals apart; the food hub below uses one count
        // across all its records.
        Census c;
        record.Visit(c);
        // Guards the indexing that follows. Inside the lambda a failed assert leaves only this
        // visit, not the whole test.
        ASSERT_LT(i, expected.size());
        EXPECT_STREQ(name, expected[i].record);
        EXPECT_EQ(c.effects, expected[i].effects) << name;
        EXPECT_EQ(c.loops, expected[i].loops) << name;
        EXPECT_EQ(c.arrays, expected[i].arrays) << name;
        EXPECT_EQ(c.empty, 0) << name;
        ++i;
    });
    // Catches the opposite case, a hub with fewer records than rows.
    EXPECT_EQ(i, expected.size());
    EXPECT_EQ(restaurant->frying.gasLoops.size(), 3u);
    EXPECT_EQ(restaurant->tray.TrashingMusicality_effects.size(), 5u);

    Census f;
    food->VisitRecords([&](const char*, auto& record) { record.Visit(f); });
    EXPECT_EQ(f.effects, 9);
    EXPECT_EQ(f.empty, 0);
    Census s;
    start->members.Visit(s);
    EXPECT_EQ(s.loops, 1);
    EXPECT_EQ(s.effects, 1);
    EXPECT_EQ(s.empty, 0);

    // The music list: three stations with beats (loaded from the built tracks when they are
    // there; a track that does not load is dropped) and the silent one last.
    const auto& music = restaurant->musicList.music;
    ASSERT_FALSE(music.empty());
    // The number of stations is only checked when the tracks were built, because without them the
    // list is shorter.
    if (fs::exists(root / "Audio/Music/RadioStation1.tune")) {
        EXPECT_EQ(music.size(), 4u);
    }
    EXPECT_FALSE(music.back().clip);
    // Stops before the last entry, the silent station, which has no clip. Writing k + 1 < size
    // avoids subtracting from an unsigned size.
    for (size_t k = 0; k + 1 < music.size(); ++k) EXPECT_TRUE(music[k].clip && music[k].markerData);

    AudioHub::SetRefs(restaurant, food);
    EXPECT_EQ(AudioHub::restaurant().get(), restaurant.get());
    EXPECT_EQ(AudioHub::foodHub().get(), food.get());
    // Swapped hubs must also displace the good references set above: both getters return null and
    // do not keep the old value.
    AudioHub::SetRefs(food, restaurant); // each of the wrong kind
    EXPECT_FALSE(AudioHub::restaurant());
    EXPECT_FALSE(AudioHub::foodHub());
}

TEST_F(AudioInterfaceTest, DamagedSetsAndMusicThatDoesNotLoadLeaveGapsNeverACrash) {
    // Each entry is damaged in its own way: a missing clip, a clip whose markers are missing, the
    // valid silent station, and a number instead of an object. The records hold a loop in an
    // effect's place, a number, an unknown member and an array in place of a record.
    const std::string text = R"({
        "musicList": {"music": [{"clip": "Audio/Missing.ogg", "markerData": ""},
                                {"clip": "Audio/Restaurant/radio/radioJump.wav", "markerData": "nope"},
                                {"clip": "", "markerData": ""}, 7]},
        "radio": {"radioNoises": {"kind": "loop", "clips": ["Audio/Restaurant/radio/radioNoises.wav"]},
                  "radioJump": 3, "bogus": {}},
        "general": []
    })";
    testing::internal::CaptureStderr();
    auto hub = ReadAudioHubRestaurantText(text, clips, markers, "damaged");
    // Text that is not JSON still yields a hub, only an empty one, so callers get an object in
    // both cases.
    auto notJson = ReadAudioHubRestaurantText("{ nope", clips, markers, "not json");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(hub && notJson);
    EXPECT_NE(log.find("Audio/Missing.ogg"), std::string::npos);
    EXPECT_NE(log.find("\"bogus\" is not a member"), std::string::npos);
    EXPECT_FALSE(hub->radio.radioNoises); // a loop where an effect belongs
    EXPECT_FALSE(hub->radio.radioJump);
    // Four entries go in; the unreadable clip and the 7 go out. The clip with missing markers
    // stays, without beats, and so does the silent station.
    ASSERT_EQ(hub->musicList.GetListCount(), 2); // the missing track and the non-object dropped
    EXPECT_TRUE(hub->musicList.music[0].clip);
    EXPECT_FALSE(hub->musicList.music[0].markerData);
    EXPECT_EQ(notJson->musicList.GetListCount(), 0);
    EXPECT_EQ(notJson->musicList.GetCurrent(), nullptr);

    // The list steps in turn and knows its silent station.
    MusicList& list = hub->musicList;
    // No entry is chosen until the first GetCurrent, which moves the index from -1 to 0. The order
    // of these checks therefore matters.
    EXPECT_EQ(list.GetCurrentIndex(), -1);
    EXPECT_TRUE(list.GetCurrent());
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    EXPECT_FALSE(list.IsCurrentIndexSilent());
    list.GetNext();
    EXPECT_TRUE(list.IsCurrentIndexSilent());
    // With two entries, stepping on from index 1 wraps to 0.
    list.GetNext();
    EXPECT_EQ(list.GetCurrentIndex(), 0);
}

TEST_F(AudioInterfaceTest, PansVolumesAndPitchesFollowTheGamesRules) {
    engine::Screen::SetSize(800, 600);
    // Pan runs from -0.4 at the left edge to 0.4 at the right: x = 600 of 800 gives (0.75 - 0.5) x
    // 0.8 = 0.2.
    struct PanCase {
        float x, pan;
    } pans[] = {{0, -0.4f}, {400, 0.0f}, {800, 0.4f}, {600, 0.2f}};
    for (const auto& c : pans) {
        STTouch t;
        t.Position = {c.x, 10};
        EXPECT_NEAR(AudioManager::GetPan(&t), c.pan, 1e-5f) << c.x;
        EXPECT_NEAR(AudioManager::GetPan(c.x), c.pan, 1e-5f) << c.x;
    }
    // Without a touch the sound is centred.
    EXPECT_EQ(AudioManager::GetPan(static_cast<const STTouch*>(nullptr)), 0.0f);
    // Notes are semitones: pitch is 2 to the power note / 12, so 12 doubles it and 0 leaves it at
    // 1.
    EXPECT_NEAR(AudioManager::GetPitchFromNote(12), 2.0f, 1e-3f);
    EXPECT_EQ(AudioManager::GetPitchFromNote(0), 1.0f);

    SAEffect e;
    e.BaseVolume = 0.8f;
    struct VolumeCase {
        float asked, given;
    } volumes[] = {{-1, 0.8f}, {0, 0.8f}, {0.5f, 0.5f}};
    for (const auto& c : volumes) EXPECT_FLOAT_EQ(AudioManager::ResolveVolume(e, c.asked), c.given);

    // No player: nothing plays and nothing breaks.
    auto effect = clips("Audio/Restaurant/radio/radioJump.wav");
    auto set = engine::ScriptableObject::CreateInstance<SAEffect>();
    set->Clips.push_back(effect);
    set->BaseVolume = 0.8f;
    // Without a sound player the manager reports a scene still loading, and PlayEffect returns
    // null.
    EXPECT_TRUE(AudioManager::IsLoadingScene());
    EXPECT_FALSE(AudioManager::PlayEffect(set, 0.0f));

    // With a real player: the default volume sounds at base volume squared, the pan is set.
    auto go = engine::GameObject::Create("sound");
    go->SetActive(false);
    auto player = AddSoundPlayer(*go);
    go->SetActive(true);
    Frames(2);
    ASSERT_FALSE(AudioManager::IsLoadingScene());
    // The -1 resolves to the base volume 0.8, which is multiplied by the base volume again: 0.8 x
    // 0.8 = 0.64.
    auto played = AudioManager::PlayEffect(set, 0.3f, -1, -1);
    ASSERT_TRUE(played && played->Source);
    EXPECT_NEAR(played->Source->volume(), 0.64f, 1e-4f);
    EXPECT_NEAR(played->Source->panStereo(), 0.3f, 1e-5f);
    // An explicit volume is scaled by the base volume once: 0.5 x 0.8 = 0.4.
    played = AudioManager::PlayEffect(set, -0.2f, 0.5f, -1);
    ASSERT_TRUE(played && played->Source);
    EXPECT_NEAR(played->Source->volume(), 0.4f, 1e-4f);
    engine::Object::DestroyImmediate(go);
}

engine::Ref<engine::AudioMixer> MusicMixer(const std::string& text) {
    std::string error;
    auto mixer = engine::AudioMixerLoader::FromJson(text, "Music.mixer", error);
    // A fatal assert cannot be used in a function that returns a value, so this only records the
    // failure and the caller asserts on the result.
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

TEST_F(AudioInterfaceTest, TheMusicPlayerDrivesTheMixerByName) {
    auto mixer = MusicMixer(ReadText(root / "Audio/Mixers/Music.mixer.json"));
    ASSERT_TRUE(mixer);
    auto go = engine::GameObject::Create("music");
    auto player = go->AddComponent<MusicPlayer>();
    player->audioMixer = mixer;
    // The highpass switch is left off on purpose for the last row, which expects that parameter to
    // stay as it was.
    player->useLowpassFreq = player->useReverb = true;
    struct Case {
        const char* what;
        float value;
        const char* parameter;
        // Reverb maps 0 to 1 onto -10000 to 2000, so 0.5 gives -10000 + 0.5 x 12000 = -4000, and
        // values outside are held at the ends. The -1 in the last row is a marker for unchanged,
        // not a level.
        float expected;
    } cases[] = {
        {"reverb", 0.5f, "reverb", -4000},
        {"reverb", -1, "reverb", -10000},
        {"reverb", 3, "reverb", 2000},
        {"lowpass", 0.5f, "lowpassfreq", 11000},
        {"highpass (not driven)", 0.5f, "highpassfreq", -1},
    };
    for (const auto& c : cases) {
        // Read before the call so that the unchanged case has something to compare with.
        float before = 0;
        mixer->GetFloat(c.parameter, before);
        // Wrapped in std::string to compare the text; comparing the bare pointers would not.
        if (std::string(c.what) == "reverb") player->SetReverb(c.value, true);
        else if (std::string(c.what) == "lowpass") player->SetLowpassCutoff(c.value, true);
        else player->SetHighpassCutoff(c.value, true);
        float now = 0;
        ASSERT_TRUE(mixer->GetFloat(c.parameter, now)) << c.parameter;
        // Expected values below -1 or from 0 up are taken as they are; -1 falls through to the
        // value read before the call.
        EXPECT_NEAR(now, c.expected < -1 || c.expected >= 0 ? c.expected : before, 1.0f) << c.what << " " << c.value;
    }
    engine::Object::DestroyImmediate(go);
}

TEST_F(AudioInterfaceTest, TracksLoadFadeAndFreeTheirSlots) {
    auto go = engine::GameObject::Create("music");
    auto player = go->AddComponent<MusicPlayer>();
    Frames(1);
    auto a = Tone("a", 2.0f), b = Tone("b", 2.0f);
    // No clip gives no slot.
    EXPECT_FALSE(player->SetMusicTrack(nullptr, true));
    auto first = player->SetMusicTrack(a, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(player->SetMusicTrack(a, true), first); // the same slot, not restarted
    EXPECT_TRUE(player->IsPlaying());
    player->SetMasterVolume(1.0f, 10.0f);
    // The fade in takes frames, so the volume is only checked after several of them.
    for (int i = 0; i < 6; ++i) Frames(1);
    EXPECT_GT(first->source->volume(), 0.0f);

    player->FadeOutAndStopCurrentSong(0.2f);
    player->FadeOutAndStopCurrentSong(5.0f); // a second ask keeps the first fade
    EXPECT_FLOAT_EQ(first->fadeOutTime, 0.2f);
    // The second track starts while the first is still fading, so it needs a slot of its own and
    // two exist from here on.
    auto second = player->SetMusicTrack(b, false);
    second->clipTime = 0.5f;
    // Ends as soon as the faded slot lets go of its clip; the limit of 60 frames turns a fade that
    // does not finish into a failure and not an endless loop.
    for (int i = 0; i < 60 && first->clip; ++i) Frames(1);
    EXPECT_FALSE(first->clip);
    EXPECT_TRUE(player->IsAllTracksLoaded());
    EXPECT_TRUE(second->source->isPlaying());
    EXPECT_EQ(player->Loops().size(), 2u);

    // A freed slot and its source are used again.
    player->StopCurrentSong(true);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetMusicTime(), 0.0f);
    auto again = player->SetMusicTrack(a, true);
    // Still two: the new track went into a freed slot. Which of the two is left open by the next
    // check.
    EXPECT_EQ(player->Loops().size(), 2u);
    EXPECT_TRUE(again == first || again == second);
    engine::Object::DestroyImmediate(go);
}

TEST_F(AudioInterfaceTest, RadioStationsSitAlongTheBand) {
    struct Case {
        int station, count;
        float x, angle;
    } cases[] = {
        {0, 4, 0.0f, 0.0f}, {1, 4, 1.0f / 3, -120.0f}, {2, 4, 2.0f / 3, -240.0f}, {3, 4, 1.0f, -360.0f},
        {0, 1, 0.0f, 0.0f}, {0, 0, 0.0f, 0.0f},        {5, 4, 1.0f, -360.0f},     {-1, 4, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const auto t = RadioStationPosition({0.0f, 1.0f}, c.station, c.count);
        EXPECT_FALSE(std::isnan(t.markerX) || std::isnan(t.knobAngle));
        EXPECT_NEAR(t.markerX, c.x, 1e-5f) << c.station << "/" << c.count;
        EXPECT_NEAR(t.knobAngle, c.angle, 1e-3f) << c.station << "/" << c.count;
    }
    // A band that does not start at 0: -0.2 + 0.6 / 3 = 0.
    EXPECT_NEAR(RadioStationPosition({-0.2f, 0.4f}, 1, 4).markerX, 0.0f, 1e-5f);
    struct Start {
        float length, draw, at;
    } starts[] = {{20, 0.5f, 5}, {20, 1, 10}, {8, 0.7f, 0}, {10, 1, 0}, {0, 1, 0}};
    for (const auto& s : starts) EXPECT_FLOAT_EQ(RadioClipStartTime(s.length, s.draw), s.at) << s.length;
}

TEST_F(AudioInterfaceTest, TheRadioSwitchesStationsAndPulsesOnTheBeat) {
    auto hub = engine::ScriptableObject::CreateInstance<AudioHubRestaurant>();
    auto beats = engine::ScriptableObject::CreateInstance<AudioMarkerData>();
    // Only the first station gets beats, so the subscription can be followed as the radio leaves
    // that station and comes back.
    for (int k = 1; k < 8; ++k) beats->AddMarker(k * 4000, 1);
    hub->musicList.music = {
        {Tone("one", 12), beats}, {Tone("two", 12), nullptr}, {Tone("three", 12), nullptr}, {nullptr, nullptr}};
    // Set before the player and the radio are created, so the station list is there when they
    // start.
    AudioHub::SetRefs(hub, nullptr);

    auto musicGo = engine::GameObject::Create("music");
    auto player = musicGo->AddComponent<MusicPlayer>();
    auto radioGo = engine::GameObject::Create("radio");
    auto radio = radioGo->AddComponent<RadioGUI>();
    // A short change keeps the number of frames waited below small.
    radio->changingStationDuration = 0.1f;
    Frames(3);
    EXPECT_EQ(radio->CurrentStation(), 0);
    EXPECT_TRUE(radio->ListensToBeats());
    // The radio begins on station 0, so the first step lands on station 1; the fourth wraps from
    // the silent station back to 0.
    const float expected[] = {-120.0f, -240.0f, -360.0f, 0.0f};
    for (float angle : expected) {
        // Waits for the last change to finish loading before asking for the next, for at most 30
        // frames.
        for (int i = 0; i < 30 && !player->IsAllTracksLoaded(); ++i) Frames(1);
        radio->PlayNextRadioStation();
        EXPECT_NEAR(radio->Target().knobAngle, angle, 1e-3f);
    }
    EXPECT_TRUE(radio->ListensToBeats()); // back on the first station, subscribed once
    // Counted on the marker data itself: coming back round must not add a second listener, or each
    // beat would be handled twice.
    EXPECT_EQ(beats->OnMarkerTrigger.Count(), 1u);
    // Leaving the radio's station drops the listener.
    radio->OnStationSelect(false);
    EXPECT_EQ(beats->OnMarkerTrigger.Count(), 0u);
    radio->OnStationSelect(true);
    // Selecting twice in a row must still leave a single listener.
    radio->OnStationSelect(true);
    EXPECT_EQ(beats->OnMarkerTrigger.Count(), 1u);

    // A beat right after a station change restarts the pulse but emits no note.
    radio->OnMusicBeat();
    EXPECT_EQ(radio->NotesEmitted(), 0);
    EXPECT_EQ(radio->OnBeatT(), 0.0f);
    engine::Object::DestroyImmediate(radioGo);
    engine::Object::DestroyImmediate(musicGo);
}

} // namespace
} // namespace Maroki
