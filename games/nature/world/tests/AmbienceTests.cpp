// The ambience on real components: the engine's audio sources, a real light cycle announcing the
// times of day, a real tree controller on a small test island. The loop chosen by view and time,
// the cross-fade, the more-than-3-trees rule, water around the zoom camera, the effect timers, and
// the music preference read at the start and on resuming.
#include "games/nature/world/Ambience.h"

#include "games/nature/world/LightController.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Feldra {
namespace {

using engine::Ref;
using Runtime::Nature::NatureObject;
using Runtime::Nature::TreeBrush;
using Runtime::Nature::TreeController;
using Runtime::Nature::testing::VegetationIsland;
using Type = Ambience::AmbienceType;

// Each case gets one world object with a tree controller and a light controller, both running
// before any Ambience exists. Make then adds the component under test, and the cases drive it
// through ViewChanged, the light's announcements or plain frames, and read its public state back.
// Whatever the component reads at its start, such as the music preference, has to be set before
// Make.
class FeldraAmbience : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Sound moves on only when a test calls Render, so playback positions do not depend on the
        // machine's speed.
        engine::AudioEngine::SetManualRender(true);
        // A fixed seed makes the random water points and effect timers the same on each run.
        engine::Random::InitState(3);
        auto world = engine::GameObject::Create("World");
        trees = world->AddComponent<TreeController>().get();
        trees->SetWorld(&island);
        model = std::make_shared<NatureObject>();
        model->Radius = 1;
        brush = std::make_shared<TreeBrush>();
        brush->Trees = {model};
        light = world->AddComponent<LightController>();
        LightSet day, night;
        day.Duration = 10.0f;
        night.DayTime = DayTime::Night;
        night.Duration = 10.0f;
        light->LightCycle = {day, night};
        // A frame of zero seconds lets the new components start without using up any of the
        // cycle's time; the day set then begins at exactly 0.
        Frames(1, 0.0);
        light->StartCycleAt(0, 0.0f);
    }
    // A 2 s clip, different for each ambience.
    static Ref<engine::AudioClip> Clip(const char* name, int index) {
        std::vector<float> s(2 * 48000);
        // The phase step grows with the index: 0.002 radians a sample for index 0, 0.008 for index
        // 3, so the four waves differ in pitch.
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.05f * std::sin(0.002f * static_cast<float>((index + 1) * i));
        return engine::AudioClip::Create(name, 1, 48000, s);
    }
    // The clips and the camera hook are set before the zero-length frame, so the component's first
    // frame finds them. That frame also leaves the effect timers at 0. With sameClips the day's
    // two views share one clip object, not two equal ones.
    Ref<Ambience> Make(bool sameClips = false) {
        auto ambience = engine::GameObject::Create("Ambience")->AddComponent<Ambience>();
        ambience->dayOverview = Clip("dayOverview", 0);
        ambience->nightOverview = Clip("nightOverview", 1);
        ambience->dayZoomview = sameClips ? ambience->dayOverview : Clip("dayZoomview", 2);
        ambience->nightZoomview = Clip("nightZoomview", 3);
        ambience->hooks.MainCameraPosition = [this] { return camera; };
        Frames(1, 0.0);
        return ambience;
    }
    // The count runs on across calls, so no two trees share a spot: the first stands at x = 10,
    // the fourth at x = 25. A failed ASSERT leaves only this helper, not the calling test.
    void PlantTrees(int n) {
        for (int i = 0; i < n; ++i, ++planted)
            ASSERT_NE(trees->PlaceTree({10.0f + 5.0f * static_cast<float>(planted), 10.0f}, brush.get(), model, false),
                      nullptr);
    }
    int planted = 0;

    // The tree controller holds this object's address, so tests change its water and height in
    // place.
    VegetationIsland island;
    TreeController* trees = nullptr;
    std::shared_ptr<NatureObject> model;
    std::shared_ptr<TreeBrush> brush;
    Ref<LightController> light;
    // The hook reads this member when it is called, not when Make sets it.
    engine::Vector3 camera{30, 20, 30};
};

TEST_F(FeldraAmbience, TheLoopFollowsTheViewAndTheAnnouncedTimeOfDay) {
    auto a = Make();
    ASSERT_TRUE(a->playMusic);
    EXPECT_EQ(a->currentAmbience, Type::DAY_OVERVIEW) << "the day's loop at once";
    EXPECT_EQ(a->currentSource->clip(), a->dayOverview);
    EXPECT_TRUE(a->currentSource->isPlaying());
    EXPECT_TRUE(a->currentSource->loop());

    const struct {
        const char* step;
        Type expected;
        // A pointer to member lets the table name a clip field without an instance; it is resolved
        // on the component in the loop.
        Ref<engine::AudioClip> Ambience::*clip;
    } steps[] = {
        {"zoom in", Type::DAY_ZOOMVIEW, &Ambience::dayZoomview},
        {"night announced", Type::NIGHT_ZOOMVIEW, &Ambience::nightZoomview},
        {"back", Type::NIGHT_OVERVIEW, &Ambience::nightOverview},
        {"day announced", Type::DAY_OVERVIEW, &Ambience::dayOverview},
    };
    // Each step starts from the state the last one left and changes either the view or the time,
    // never both. The light cycle runs on meanwhile: the last checks come after 3 x 70 frames, 3.5
    // s, just before its own night announcement at 4 s. Longer waits would let that announcement
    // disturb the steps.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const std::string step = s.step;
        if (step == "zoom in") a->ViewChanged(false);
        if (step == "back") a->ViewChanged(true);
        if (step == "night announced") light->OnLightChanged.Invoke(DayTime::Night);
        if (step == "day announced") light->OnLightChanged.Invoke(DayTime::Day);
        EXPECT_EQ(a->currentAmbience, s.expected);
        EXPECT_EQ(a->currentSource->clip(), (*a).*s.clip);
        EXPECT_TRUE(a->currentSource->isPlaying());
        // The speed tells which kind of event asked for the switch: a view change or an
        // announcement.
        EXPECT_FLOAT_EQ(a->fadeSpeed, step == "zoom in" || step == "back" ? a->zoomFadeSpeed : a->timeFadeSpeed);
        Frames(70); // past the second's cross-fade
    }
}

// Nothing is invoked by hand here. The 600 frames are 10 s at 60 a second, which leaves ample time
// after the announcement.
TEST_F(FeldraAmbience, TheLightCyclesOwnAnnouncementSwitchesToTheNightLoop) {
    auto a = Make();
    Frames(600); // the day set reaches 40 % at 4 s and announces the night
    EXPECT_EQ(a->currentAmbience, Type::NIGHT_OVERVIEW);
    EXPECT_TRUE(a->isNight);
}

TEST_F(FeldraAmbience, TheNewLoopFadesInOverASecondAndTheOldOneStops) {
    auto a = Make();
    // The first loop's own fade-in has to end first, or the outgoing source would not start from
    // full volume.
    Frames(70);
    // Set before ViewChanged, which takes this value over as the speed of the running fade.
    a->zoomFadeSpeed = 2.0f;
    a->ViewChanged(false);
    // The sources have already changed roles here, so the current one is the newcomer. Holding
    // both keeps the names right whatever the component does later.
    const Ref<engine::AudioSource> incoming = a->currentSource, outgoing = a->otherSource;
    EXPECT_FLOAT_EQ(incoming->volume(), 0.0f);
    Frames(15); // a quarter second at 2 volumes a second
    EXPECT_NEAR(incoming->volume(), 0.5f, 0.02f);
    EXPECT_NEAR(outgoing->volume(), 0.5f, 0.02f);
    EXPECT_TRUE(outgoing->isPlaying());
    // Now 31 frames have passed: 31 / 60 x 2 = 1.03, which is held at 1.
    Frames(16);
    EXPECT_FLOAT_EQ(incoming->volume(), 1.0f);
    EXPECT_FALSE(outgoing->enabled());
    EXPECT_FALSE(outgoing->isPlaying());
}

TEST_F(FeldraAmbience, TwoStatesWithTheSameClipOnlySwapTheSourcesAndKeepTheSoundGoing) {
    auto a = Make(true);
    for (int i = 0; i < 70; ++i) {
        // 800 samples are one frame's sound at 48 kHz and 60 frames a second. After 70 rounds the
        // loop stands near 1.17 s, short of the clip's 2 s end, so the position has not wrapped.
        engine::AudioEngine::Render(800);
        Frames(1);
    }
    const float before = a->currentSource->time();
    ASSERT_GT(before, 0.0f);
    // Nothing is rendered after this call, so the new source can only stand at the old position if
    // it was put there.
    a->ViewChanged(false);
    EXPECT_EQ(a->currentAmbience, Type::DAY_ZOOMVIEW);
    EXPECT_EQ(a->currentSource->clip(), a->dayOverview);
    EXPECT_TRUE(a->currentSource->isPlaying());
    EXPECT_NEAR(a->currentSource->time(), before, 0.01f) << "taken up where the other stood";
}

TEST_F(FeldraAmbience, ForestSoundsPlayInTheZoomViewOnlyOnAnIslandOfMoreThanThreeTrees) {
    auto a = Make();
    const struct {
        int trees;
        bool forest;
    } cases[] = {{0, false}, {3, false}, {4, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trees);
        // Trees are only ever added, so the cases must be in rising order; these plant 0, 3, 1 and
        // 2 more.
        PlantTrees(c.trees - planted);
        // This also stops the test when planting failed inside the helper.
        ASSERT_EQ(trees->GetNumberOfTrees(), c.trees);
        a->ViewChanged(false);
        EXPECT_EQ(a->playForestSounds, c.forest);
        a->ViewChanged(true);
        EXPECT_EQ(a->playForestSounds, c.forest) << "decided on the way in only";
    }
}

TEST_F(FeldraAmbience, TheCameraIsOverWaterWhenHalfOfTenPointsAroundItAreBelowTheWaterLevel) {
    auto a = Make();
    island.water = 1.0f;
    const struct {
        const char* name;
        bool zoom;
        std::function<float(float, float)> height;
        bool water;
    } cases[] = {
        {"open sea", true, [](float, float) { return -2.0f; }, true},
        {"dry land", true, [](float, float) { return 3.0f; }, false},
        {"sea in the overview", false, [](float, float) { return -2.0f; }, false},
        {"a shore through the camera", true, [this](float x, float) { return x < camera.x ? 0.0f : 3.0f; }, true},
        {"a narrow creek", true, [this](float x, float) { return std::fabs(x - camera.x) < 0.5f ? 0.0f : 3.0f; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        island.height = c.height;
        a->isZoomview = c.zoom;
        // Ten random points; over many draws a half-and-half shore is water about half the time.
        int yes = 0;
        // The bool counts as 0 or 1, so yes is the number of draws that found water.
        for (int i = 0; i < 200; ++i) yes += a->IsWaterAroundCam();
        if (std::string(c.name) == "a shore through the camera") {
            // If each point is as likely wet as dry, five or more wet ones of ten come up with a
            // chance of 638 / 1024, about 125 times in 200. The wide bounds leave room for chance.
            EXPECT_GT(yes, 60);
            EXPECT_LT(yes, 160);
        } else {
            // Strict for the dry cases, where not one of 200 draws may say water; for the sea a
            // single hit is enough.
            EXPECT_EQ(yes > 0, c.water) << yes;
        }
    }
    // Zoom view and open sea are both set, so only the empty hook can make the answer false.
    a->hooks.MainCameraPosition = nullptr;
    a->isZoomview = true;
    island.height = [](float, float) { return -2.0f; };
    EXPECT_FALSE(a->IsWaterAroundCam()) << "no camera, no water";
}

TEST_F(FeldraAmbience, EffectTimersStartAtZeroAndRestartInTheirRanges) {
    auto a = Make();
    ASSERT_EQ(a->currentAmbience, Type::DAY_OVERVIEW);
    ASSERT_FLOAT_EQ(a->generalEffectTimer, 0.0f);
    Frames(1);
    EXPECT_GE(a->generalEffectTimer, 5.0f) << "the first day effect in the first frame that runs the timer out";
    EXPECT_LE(a->generalEffectTimer, 9.0f);

    // Four trees pass the forest rule and the sea passes the water rule, so both timers run in the
    // zoom view. The trees must stand before ViewChanged, which is when the forest is decided.
    PlantTrees(4);
    island.water = 1.0f;
    island.height = [](float, float) { return -2.0f; };
    a->ViewChanged(false);
    // Running the timer out by hand saves waiting for the value drawn above, which may be up to 9
    // s.
    a->generalEffectTimer = 0.0f;
    Frames(1);
    EXPECT_GE(a->generalEffectTimer, 5.0f);
    EXPECT_LE(a->generalEffectTimer, 25.0f);
    EXPECT_TRUE(a->playWaterSounds);
    EXPECT_GE(a->waterEffectTimer, 2.0f);
    EXPECT_LE(a->waterEffectTimer, 5.0f);

    light->OnLightChanged.Invoke(DayTime::Night);
    a->generalEffectTimer = 0.0f;
    Frames(1);
    EXPECT_GE(a->generalEffectTimer, 5.0f);
    EXPECT_LE(a->generalEffectTimer, 15.0f);
}

TEST_F(FeldraAmbience, WithTheMusicOffNoLoopPlaysButTheZoomViewsWaterStillSounds) {
    // Written before Make, because the component reads the preference as it starts.
    engine::PlayerPrefs::SetInt(Ambience::kMusicPreference, 0);
    auto a = Make();
    EXPECT_FALSE(a->playMusic);
    EXPECT_EQ(a->currentAmbience, Type::NONE);
    island.water = 1.0f;
    island.height = [](float, float) { return -2.0f; };
    a->ViewChanged(false);
    EXPECT_EQ(a->currentAmbience, Type::NONE);
    Frames(1);
    EXPECT_FALSE(a->currentSource->isPlaying());
    EXPECT_FALSE(a->otherSource->isPlaying());
    EXPECT_GE(a->waterEffectTimer, 2.0f) << "the water effect played and its timer restarted";
}

TEST_F(FeldraAmbience, ResumingReadsThePreferenceAgain) {
    auto a = Make();
    ASSERT_TRUE(a->currentSource->isPlaying());
    engine::PlayerPrefs::SetInt(Ambience::kMusicPreference, 0);
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    EXPECT_FALSE(a->playMusic);
    EXPECT_EQ(a->currentAmbience, Type::NONE);
    EXPECT_FALSE(a->currentSource->isPlaying());
    // Music off takes the clip away but leaves the source enabled, unlike the end of a cross-fade,
    // which disables the outgoing source.
    EXPECT_EQ(a->currentSource->clip(), nullptr);
    EXPECT_TRUE(a->currentSource->enabled());

    // With no stored value the music counts as on, so deleting the key brings the day's loop back
    // on the next resume.
    engine::PlayerPrefs::DeleteKey(Ambience::kMusicPreference);
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    EXPECT_TRUE(a->playMusic);
    EXPECT_EQ(a->currentAmbience, Type::DAY_OVERVIEW);
    EXPECT_TRUE(a->currentSource->isPlaying());
}

TEST_F(FeldraAmbience, ADestroyedAmbienceHearsNoMoreAnnouncements) {
    auto a = Make();
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    light->OnLightChanged.Invoke(DayTime::Night); // must not reach the destroyed component
    // The second ambience proves that the announcement still reaches listeners; without it, the
    // first one's unchanged state could just mean a dead event.
    auto b = Make();
    light->OnLightChanged.Invoke(DayTime::Night);
    EXPECT_EQ(b->currentAmbience, Type::NIGHT_OVERVIEW);
    // The Ref still lets the destroyed component's last state be read.
    EXPECT_EQ(a->currentAmbience, Type::DAY_OVERVIEW);
}

} // namespace
} // namespace Feldra
