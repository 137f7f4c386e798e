// The tray's sounds, as tables: throws into the trash can gathered over a tenth of a second sound
// as one by their summed size with the next note of the musical sequence; a lid sound stops the
// last of its kind; each condiment type has its own sounds or none; the scrolling loop follows the
// tray's speed, smoothed, and is quiet below a crawl; trash mode ducks the music and closing the
// tray brings it back.
#include "games/sushi/food/TrayAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

struct Played {
    std::string name;
    int index;
    float pan;
};

struct TrayListening {
    TrayAudioController audio;
    std::vector<Played> played;
    std::vector<int> stopped;
    std::vector<float> music;
    int nextId = 0;
    TrayListening() {
        audio.playEffect = [this](std::string_view name, int index, float pan) {
            played.push_back({std::string(name), index, pan});
            return nextId++;
        };
        audio.stopEffect = [this](int id) { stopped.push_back(id); };
        audio.musicVolume = [this](float volume, float) { music.push_back(volume); };
        audio.musicalityCount = [] { return 3; };
    }
};

TEST(TrayAudio, ThrowsWithinAWindowSoundAsOneBySizeThenTheNextNote) {
    constexpr float kFrame = 1.0f / 60.0f;
    struct Case {
        std::vector<float> sizes;
        const char* sound;
    } cases[] = {
        {{0.2f, 0.2f, 0.2f}, "TrashingFood_medium_effect"}, // three small ones sum to 0.6
        {{0.3f}, "TrashingFood_small_effect"},
        {{0.4f}, "TrashingFood_small_effect"},
        {{0.5f, 0.3f}, "TrashingFood_large_effect"},
        {{0.41f}, "TrashingFood_medium_effect"},
    };
    TrayListening l;
    int note = 0;
    for (const auto& c : cases) {
        l.played.clear();
        // A window opens; the throws land within it.
        l.audio.Step(kFrame);
        for (float size : c.sizes) {
            l.audio.ThrowFoodIntoTrashCan(size);
            l.audio.Step(kFrame);
        }
        for (int i = 0; i < 12; ++i) l.audio.Step(kFrame);
        ASSERT_EQ(l.played.size(), 2u) << c.sound << ": one throw sound and one note";
        EXPECT_EQ(l.played[0].name, c.sound);
        EXPECT_FLOAT_EQ(l.played[0].pan, -0.3f);
        EXPECT_EQ(l.played[1].name, "TrashingMusicality_effects");
        EXPECT_EQ(l.played[1].index, note % 3) << "the notes go in turn and start over";
        EXPECT_FLOAT_EQ(l.played[1].pan, -0.4f);
        ++note;
    }
    l.played.clear();
    for (int i = 0; i < 30; ++i) l.audio.Step(kFrame);
    EXPECT_TRUE(l.played.empty()) << "no throws, no sound";
}

TEST(TrayAudio, ALidSoundStopsTheLastOfItsKind) {
    TrayListening l;
    l.audio.OpenTrashCan();  // id 0
    l.audio.CloseTrashCan(); // id 1
    EXPECT_TRUE(l.stopped.empty()) << "nothing of its kind before";
    l.audio.OpenTrashCan();
    l.audio.CloseTrashCan();
    EXPECT_EQ(l.stopped, (std::vector<int>{0, 1}));
    for (const auto& p : l.played) EXPECT_FLOAT_EQ(p.pan, -0.3f) << p.name;
}

TEST(TrayAudio, EachCondimentHasItsSoundsOrNone) {
    using T = Condiment::CondimentType;
    struct Case {
        T type;
        const char *lift, *putBack, *shake;
    } cases[] = {
        {T::Salt, "LiftCondimentSaltPepper_effect", "PutBackCondimentSaltPepper_effect", "ShakeSalt_effect"},
        {T::Pepper, "LiftCondimentSaltPepper_effect", "PutBackCondimentSaltPepper_effect", "ShakePepper_effect"},
        {T::SoySauce, "LiftCondimentSoy_effect", "PutBackCondimentSoy_effect", "ShakeSoy_effect"},
        {T::Wasabi, "LiftCondimentWasabi_effect", "PutBackCondimentWasabi_effect", "ShakeWasabi_effect"},
        {T::Ketchup, "LiftCondimentKetchup_effect", "PutBackCondimentKetchup_effect", "ShakeKetchup_effect"},
        {T::Lemon, "LiftCondimentLemonJuice_effect", "PutBackCondimentLemonJuice_effect", "ShakeLemonJuice_effect"},
        {T::Sprinkles, nullptr, nullptr, nullptr},
        {T::Mayo, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        TrayListening l;
        l.audio.LiftCondiment(c.type, 0.0f);
        l.audio.PutBackCondiment(c.type, 0.0f);
        l.audio.ShakeCondiment(c.type, 0.0f);
        if (!c.lift) {
            EXPECT_TRUE(l.played.empty()) << static_cast<int>(c.type);
            continue;
        }
        ASSERT_EQ(l.played.size(), 3u);
        EXPECT_EQ(l.played[0].name, c.lift);
        EXPECT_EQ(l.played[1].name, c.putBack);
        EXPECT_EQ(l.played[2].name, c.shake);
    }
}

TEST(TrayAudio, TheScrollLoopFollowsTheSpeedAndTrashModeDucksTheMusic) {
    TrayListening l;
    int loops = 0;
    l.audio.keepLoop = [&](std::string_view, float, float, float) { ++loops; };
    l.audio.TrayScrollUpdate(0.02f, 0.5f);
    EXPECT_EQ(loops, 0) << "a crawl is quiet";
    struct Case {
        float speed, volume, pitch;
    } cases[] = {{10.0f, 1.0f, 1.05f}, {-2.5f, 0.5f, 1.0f}};
    for (const auto& c : cases) {
        // A long frame takes the smoothing all the way.
        l.audio.TrayScrollUpdate(c.speed, 1.0f);
        EXPECT_FLOAT_EQ(l.audio.scrollVolume(), c.volume) << c.speed;
        EXPECT_FLOAT_EQ(l.audio.scrollPitch(), c.pitch) << c.speed;
    }
    l.audio.TrayScrollUpdate(10.0f, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(l.audio.scrollVolume(), 0.75f) << "half way in a sixteenth of a second";
    EXPECT_EQ(loops, 3);

    l.audio.TrashCanModeOn();
    l.audio.TrashCanModeOff();
    l.audio.CloseTray();
    EXPECT_EQ(l.music, (std::vector<float>{0.08f, 0.3f, 0.3f}));
}

} // namespace
} // namespace Maroki
