// The day's clock on real components and the engine's real shader globals and lights: the
// announcement at 40 % of each set, the walk through dusk, night and dawn, scrolling, midnight's
// place in the day, the blend in the middle of a set, a day standing still changing nothing, and
// the globals belonging to one visit.
#include "games/nature/world/LightController.h"

#include "games/nature/base/Statics.h"

#include "engine/core/ChangeTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Feldra {
namespace {

using engine::Ref;

// Every other field keeps the default that LightSet gives it, so a case built from this helper
// depends on order and duration alone.
LightSet MakeSet(DayTime time, float duration) {
    LightSet s;
    s.DayTime = time;
    s.Duration = duration;
    return s;
}

// One day lasts 1 + 0.5 + 2 + 1.5 = 5 s, and the sets begin at 0, 1, 1.5 and 3.5 s. The expected
// times further down are worked out from these starts, so a changed duration here changes them
// too.
std::vector<LightSet> FourSets() {
    return {MakeSet(DayTime::Day, 1.0f), MakeSet(DayTime::Dusk, 0.5f), MakeSet(DayTime::Night, 2.0f),
            MakeSet(DayTime::Dawn, 1.5f)};
}

class FeldraLightCycle : public engine::testing::EngineFixture {
protected:
    // A started controller over `cycle`, placed at `set` and `time` into it.
    Ref<LightController> Make(std::vector<LightSet> cycle, int set = 0, float time = 0.0f) {
        auto go = engine::GameObject::Create("LightController");
        auto lc = go->AddComponent<LightController>();
        // The cycle has to be in place before the first frame, because the controller's start
        // already picks its set and time from it.
        lc->LightCycle = std::move(cycle);
        Frames(1, 0.0); // started by the engine, at a random point of the day
        // This must follow the starting frame: the start would otherwise overwrite the chosen
        // place with its random one. The frame before it has zero length, so it starts the
        // controller without moving the day.
        lc->StartCycleAt(set, time);
        return lc;
    }
};

TEST_F(FeldraLightCycle, EachSetAnnouncesTheNextSetsTimeOnceAtFortyPercent) {
    auto lc = Make(FourSets());
    struct Announcement {
        DayTime announced;
        int set;
        float normalized;
    };
    std::vector<Announcement> heard;
    // The handler records the controller's set and progress at the moment of the call; read after
    // the run they would only show where the second day ended. It captures the reference by
    // address, so the controller does not end up owning itself through its own event.
    lc->OnLightChanged += [&](DayTime t) { heard.push_back({t, lc->currentLightSet, lc->NormalizedTime}); };
    Frames(2 * 5 * 60); // two days of 5 s

    // The announced time belongs to the following set, while the index is that of the set still
    // running. The last set wraps round: dawn, index 3, announces the day of index 0.
    const struct {
        DayTime announced;
        int set;
    } expected[] = {{DayTime::Dusk, 0}, {DayTime::Night, 1}, {DayTime::Dawn, 2}, {DayTime::Day, 3},
                    {DayTime::Dusk, 0}, {DayTime::Night, 1}, {DayTime::Dawn, 2}, {DayTime::Day, 3}};
    // The loop indexes the expected list by the number heard, so a surplus announcement has to
    // stop the test here instead of reading past the end.
    ASSERT_EQ(heard.size(), std::size(expected));
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].announced, expected[i].announced);
        EXPECT_EQ(heard[i].set, expected[i].set);
        // In the very frame that reached 0.4: less than one frame past it.
        const float frame = (1.0f / 60.0f) / lc->LightCycle[static_cast<size_t>(heard[i].set)].Duration;
        EXPECT_GE(heard[i].normalized, LightController::kAnnounceAt);
        // One frame is a larger share of a short set. Dusk lasts 0.5 s, so a frame is 1/30 of it
        // and the announcement falls between 0.4 and about 0.433; for the 2 s night the upper end
        // is about 0.408. The small extra term allows for rounding in the summed time.
        EXPECT_LT(heard[i].normalized, LightController::kAnnounceAt + frame + 1e-5f);
    }
}

TEST_F(FeldraLightCycle, TheDayWalksThroughDuskNightAndDawnForEachSetsDuration) {
    auto lc = Make(FourSets());
    std::vector<std::pair<DayTime, int>> runs; // time of day and its frames
    for (int f = 0; f < 5 * 60; ++f) {
        Frames(1);
        // Equal neighbours are counted as one run, so a set that flickered back for a frame would
        // show up as extra runs.
        if (runs.empty() || runs.back().first != lc->DayTime()) runs.push_back({lc->DayTime(), 1});
        else ++runs.back().second;
    }
    // At least four, not exactly four: after 300 frames the time stands right at the end of the 5
    // s day, and rounding decides whether the last frame already belongs to the next day. It also
    // guards the indexing below.
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, DayTime::Day);
    EXPECT_EQ(runs[1].first, DayTime::Dusk);
    EXPECT_EQ(runs[2].first, DayTime::Night);
    EXPECT_EQ(runs[3].first, DayTime::Dawn);
    // The durations at 60 frames a second give 0.5 s = 30, 2 s = 120 and 1.5 s = 90 frames.
    // Rounding at a border can hand one frame to the neighbouring set, hence the tolerance of one.
    EXPECT_NEAR(runs[1].second, 30, 1);
    EXPECT_NEAR(runs[2].second, 120, 1);
    EXPECT_NEAR(runs[3].second, 90, 1);
    EXPECT_EQ(lc->GetTimeOfCurrentLightSet(), lc->DayTime());
}

TEST_F(FeldraLightCycle, MidnightIsTheStartOfTheLastNightSet) {
    const struct {
        const char* name;
        std::vector<LightSet> cycle;
        float midnight;
    } cases[] = {
        {"night first", {MakeSet(DayTime::Night, 2), MakeSet(DayTime::Day, 3)}, 0.0f},
        {"night third", FourSets(), 1.5f},
        {"two nights, the last counts",
         {MakeSet(DayTime::Night, 1), MakeSet(DayTime::Day, 1), MakeSet(DayTime::Night, 2), MakeSet(DayTime::Day, 4)},
         2.0f},
        {"no night", {MakeSet(DayTime::Day, 1), MakeSet(DayTime::Dusk, 1)}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lc = Make(c.cycle);
        float day = 0;
        for (const auto& s : c.cycle) day += s.Duration;
        EXPECT_FLOAT_EQ(lc->dayDuration, day);
        EXPECT_FLOAT_EQ(lc->MidNightTime, c.midnight);
        EXPECT_FLOAT_EQ(lc->MidNightTimeNormalized, c.midnight / day);
    }
}

TEST_F(FeldraLightCycle, TheDayStartsAtARandomPointOfARandomSet) {
    for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        // Fixed seeds make the draws repeatable, so a failing seed named in the trace fails again
        // on the next run.
        engine::Random::InitState(seed);
        auto go = engine::GameObject::Create("LightController");
        auto lc = go->AddComponent<LightController>();
        lc->LightCycle = FourSets();
        // Start is called directly, without a frame, so that no update can move the drawn time
        // before it is checked.
        lc->Start();
        ASSERT_GE(lc->currentLightSet, 0);
        ASSERT_LT(lc->currentLightSet, 4);
        EXPECT_EQ(lc->nextLightSet, (lc->currentLightSet + 1) % 4);
        const float duration = lc->LightCycle[static_cast<size_t>(lc->currentLightSet)].Duration;
        EXPECT_GE(lc->currentTime, 0.0f);
        // The end of the set is included: a draw of the full duration is accepted here, and it is
        // not yet the next set.
        EXPECT_LE(lc->currentTime, duration);
        float before = 0;
        for (int i = 0; i < lc->currentLightSet; ++i) before += lc->LightCycle[static_cast<size_t>(i)].Duration;
        // The time of day is the durations of the sets already passed plus the time into the
        // current one. Half a second into set 2 is 1 + 0.5 + 0.5 = 2 s.
        EXPECT_FLOAT_EQ(lc->totalTime, before + lc->currentTime);
        engine::Object::Destroy(go);
    }
}

TEST_F(FeldraLightCycle, ScrollingByNothingChangesNothingAndBackwardsStepsBackOneSetAFrame) {
    // Half a second into the night is 1 + 0.5 + 0.5 = 2 s into the day, which is the total
    // expected after the empty scroll.
    auto lc = Make(FourSets(), 2, 0.5f);
    lc->ScrollTime(0.0f);
    EXPECT_FLOAT_EQ(lc->currentTime, 0.5f);
    EXPECT_FLOAT_EQ(lc->totalTime, 2.0f);

    // 2.5 s back from 0.5 s into the night: dusk (0.5 s) and day (1 s) lie between, so the
    // controller steps back one set in each of the next frames until the time is no longer negative.
    lc->ScrollTime(-2.5f);
    // The total goes negative at once and is not wrapped by the scroll itself; the set is
    // corrected only by the frames that follow.
    EXPECT_FLOAT_EQ(lc->totalTime, -0.5f);
    // The time into the set starts at 0.5 - 2.5 = -2 s. Each step adds the duration of the set it
    // enters: dusk gives -1.5, day gives -0.5, and dawn gives 1.0, where the stepping ends.
    const int expectedSets[] = {1, 0, 3};
    for (int set : expectedSets) {
        // Frames of zero length let the controller step without the day running on, so the final
        // time can be compared with plain sums.
        Frames(1, 0.0);
        EXPECT_EQ(lc->currentLightSet, set);
        EXPECT_EQ(lc->nextLightSet, (set + 1) % 4);
    }
    EXPECT_NEAR(lc->currentTime, 1.0f, 1e-5f) << "dawn's 1.5 s less the half second the day was put back";
    // The total of -0.5 s wraps to 5 - 0.5 = 4.5 s before it is divided by the day's length.
    EXPECT_NEAR(lc->NormalizedDayTime, 4.5f / 5.0f, 1e-5f) << "a day before the start is the end of the day before";
}

TEST_F(FeldraLightCycle, HalfwayThroughASetTheGlobalsAndLightsStandHalfwayBetweenTheTwo) {
    LightSet a = MakeSet(DayTime::Day, 1.0f), b = MakeSet(DayTime::Dusk, 1.0f);
    a.AmbientColor = {1, 0, 0, 1};
    b.AmbientColor = {0, 0, 1, 1};
    a.AmbientIntencity = 1.0f;
    b.AmbientIntencity = 0.5f;
    a.AmbientMinFill = 0.8f;
    b.AmbientMinFill = 1.0f;
    a.AmbientPosition = {0, 2, 0};
    b.AmbientPosition = {2, 0, 0};
    a.KeyColor = {1, 1, 1, 1};
    b.KeyColor = {1, 0, 0, 0};
    a.KeyIntencity = 2.0f;
    b.KeyIntencity = 0.0f;
    a.KeyDirection = engine::Quat::Euler(0, 0, 0);
    b.KeyDirection = engine::Quat::Euler(0, 90, 0);
    a.FillColor = {0, 1, 0, 1};
    b.FillColor = {0, 1, 0, 1};
    a.FillIntencity = b.FillIntencity = 0.5f;
    a.FillDirection = b.FillDirection = engine::Quat::Euler(90, 0, 0);
    a.ShadowStrength = 1.0f;
    b.ShadowStrength = 0.0f;
    a.ShadowBias = 0.1f;
    b.ShadowBias = 0.3f;

    // The controller is placed one frame short of the middle, so that the single frame below lands
    // on 0.5 s of a 1 s set. That frame has to come after the lights are assigned, or the blend
    // would not reach them.
    auto lc = Make({a, b}, 0, 0.5f - 1.0f / 60.0f);
    auto key = engine::GameObject::Create("Key")->AddComponent<engine::Light>();
    auto fill = engine::GameObject::Create("Fill")->AddComponent<engine::Light>();
    lc->KeyLight = key;
    lc->FillLight = fill;
    Frames(1);
    ASSERT_NEAR(lc->NormalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(lc->Progress, 0.5f, 1e-4f);

    // Positions and directions are published through the same four-component globals as colours,
    // so everything is read back as a colour and compared as a vector.
    auto vec = [](const char* name) {
        const engine::Color c = engine::ShaderGlobals::GetColor(name);
        return engine::Vector4(c.r, c.g, c.b, c.a);
    };
    auto near = [](engine::Vector4 got, engine::Vector4 want) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "component " << i;
    };
    // Ambient: intensity 0.75 times the colour halfway, and the fill floor halfway.
    near(vec("_AmbientColor"), {0.375f, 0, 0.375f, 0.9f});
    near(vec("_AmbientPosition"), {1, 1, 0, 1});
    // Key: intensity 1 times (1, 0.5, 0.5); turned 45 degrees of the 90 about y.
    near(vec("_KeyColor"), {1, 0.5f, 0.5f, 1});
    // The published direction is the blended rotation applied to the -z axis, so it points
    // opposite to where the rotation turns +z.
    const engine::Vector3 forward = engine::Quat::Euler(0, 45, 0) * engine::Vector3(0, 0, -1);
    near(vec("_KeyDirection"), {forward.x, forward.y, forward.z, 1});
    EXPECT_NEAR(engine::Quat::Angle(key->transform()->rotation(), engine::Quat::Euler(0, 45, 0)), 0.0f, 0.1f);
    EXPECT_NEAR(key->color().g, 0.5f, 1e-3f);
    // The light takes the blended colour itself, with its alpha halfway between 1 and 0. The
    // prepared colour in the global carries the intensity there, which would be 1.
    EXPECT_NEAR(key->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(key->shadowStrength(), 0.5f, 1e-3f);
    EXPECT_NEAR(key->shadowBias(), 0.2f, 1e-3f);
    // Fill: unchanged colour, its direction straight down, its own rotation left alone.
    near(vec("_FillColor"), {0, 0.5f, 0, 0.5f});
    const engine::Vector3 down = engine::Quat::Euler(90, 0, 0) * engine::Vector3(0, 0, -1);
    near(vec("_FillDirection"), {down.x, down.y, down.z, 1});
    // The fill's direction reaches the shaders only. A turned transform here would mean the fill
    // had been handled like the key light.
    EXPECT_NEAR(engine::Quat::Angle(fill->transform()->rotation(), engine::Quat::identity), 0.0f, 0.1f);
}

TEST_F(FeldraLightCycle, PreparedColoursCarryTheIntensityOrTheFillFloorInAlpha) {
    // The colour's own alpha of 0.3 is dropped in both forms. Exact comparison works because
    // doubling 0.5, 1 and 0.25 loses nothing in floating point.
    EXPECT_EQ(LightController::PrepareColor({0.5f, 1, 0.25f, 0.3f}, 2.0f), engine::Vector4(1, 2, 0.5f, 2));
    EXPECT_EQ(LightController::PrepareAmbiantColor({0.5f, 1, 0.25f, 0.3f}, 2.0f, 0.9f),
              engine::Vector4(1, 2, 0.5f, 0.9f));
}

TEST_F(FeldraLightCycle, AnEmptyCycleRunsTheBuiltInDay) {
    auto lc = Make({});
    // The controller fills its own empty list as it starts, so later code can index the cycle
    // without asking whether it has sets.
    EXPECT_EQ(lc->LightCycle.size(), LightSetTable::DefaultCycle().size());
    Frames(3);
    EXPECT_GT(lc->dayDuration, 0.0f);
    // The time of day is divided by the day's length; a day of length zero would turn it into NaN,
    // which then spreads into whatever is placed by it.
    EXPECT_TRUE(std::isfinite(lc->NormalizedDayTime));
}

TEST_F(FeldraLightCycle, ADayStandingStillChangesNothingAndIsNotDrawnAgain) {
    auto lc = Make(FourSets(), 0, 0.3f);
    auto key = engine::GameObject::Create("Key")->AddComponent<engine::Light>();
    lc->KeyLight = key;
    // These frames let the newly assigned key light take its blended values, so that this first
    // change is not counted against the still day.
    Frames(2);
    const int blends = lc->blendCount();
    const uint64_t changes = engine::ChangeTracker::count();
    engine::Time::SetTimeScale(0);
    // Frames still run at time scale 0 but carry no time, so a blend here could only come from the
    // controller working without need.
    Frames(30);
    EXPECT_EQ(lc->blendCount(), blends);
    EXPECT_EQ(engine::ChangeTracker::count(), changes) << "nothing to draw again";
    // The home screen's logo scrolls the day: that frame blends, the still ones after it do not.
    const float before = lc->NormalizedTime;
    lc->ScrollTime(0.2f);
    Frames(5);
    // Five frames ran after the scroll and only the first had a new time to show. The set lasts 1
    // s, so 0.2 s is also 0.2 of its progress and no set border is crossed.
    EXPECT_EQ(lc->blendCount(), blends + 1);
    EXPECT_NEAR(lc->NormalizedTime, before + 0.2f, 1e-4f);
    engine::Time::SetTimeScale(1);
    Frames(3);
    // One blend from the scroll and three from the running frames make four.
    EXPECT_EQ(lc->blendCount(), blends + 4) << "a running day blends every frame";
}

TEST_F(FeldraLightCycle, TheLightGlobalsLastOneVisitAndTheNextStartsWithItsOwn) {
    LightSet day = MakeSet(DayTime::Day, 10.0f);
    day.KeyColor = {1, 1, 1, 1};
    day.KeyIntencity = 2.0f;
    // Both sets are identical, so the blend gives the same light at whatever point the controller
    // stands, and the globals can be compared exactly.
    auto lc = Make({day, day});
    Frames(1);
    EXPECT_EQ(engine::ShaderGlobals::GetColor("_KeyColor"), engine::Color(2, 2, 2, 2));
    // The controller has to be gone before the reset; if it were still alive it could publish its
    // light again afterwards.
    engine::Object::DestroyImmediate(lc->gameObject());
    // The game's exit reset takes back what the day published.
    ResetStatics();
    for (const char* name :
         {"_AmbientColor", "_AmbientPosition", "_KeyColor", "_KeyDirection", "_FillColor", "_FillDirection"})
        EXPECT_EQ(engine::ShaderGlobals::GetColor(name), engine::Color::clear()) << name;
    // The next visit's controller publishes its own light as it starts, before its first update.
    day.KeyIntencity = 0.5f;
    // The changed intensity tells the two visits apart: a value left over from the first would
    // read 2, not 0.5.
    auto go = engine::GameObject::Create("LightController");
    auto next = go->AddComponent<LightController>();
    next->LightCycle = {day, day};
    next->Start();
    EXPECT_EQ(engine::ShaderGlobals::GetColor("_KeyColor"), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace Feldra
