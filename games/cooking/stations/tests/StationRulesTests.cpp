// The cooking tools' rules: the fryer's heat (full in 0.5 s of lowered basket, cool again in 1 s
// lifted, frying only above 0.8 with the basket down, a zero heat-up time taken at its end), the
// basket's releases and their sounds as paired from the first, the juicer's spawn scale (a
// watermelon always at 0.95), one sweep's juice (a food once however often hit, trash-only trees
// skipped, the alpha within 0..1), the glass's first pour at 0.16, the egg clock with a zero
// countdown (it rings at once) or opened mid-countdown (it runs out without ringing), and the
// oven's door by taps.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/stations/DeepFryer.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/stations/Oven.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Brasko {
namespace {

using StationRules = engine::testing::EngineFixture;

// A unit square whose area is exactly 1. The sweep test relies on this, because a food with this
// hull adds 1 to the mix's total area.
engine::Ref<engine::Mesh> SquareOfStationRules() {
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// Display and hull get separate copies of the same unit square, so foods differ in type, juice and
// trash only. Foods of equal area also let a mixed colour be worked out by hand as a plain
// average.
engine::Ref<FoodBlueprint> KindOfStationRules(FoodType type, engine::Color juice, bool trashObject = false,
                                              std::vector<engine::Ref<FoodBlueprint>> trash = {}) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->TrashObject = trashObject;
    b->LiquidColor = juice;
    b->SetDisplayMesh(SquareOfStationRules());
    b->SetHullMesh(SquareOfStationRules());
    b->SetTrashBlueprints(std::move(trash));
    return b;
}

// Keeps the created foods alive for the length of a test and numbers them from 1 in the order they
// are added. The destructor runs even when an ASSERT leaves the test early, so the trees are
// released on that path too.
struct Trees {
    std::vector<std::shared_ptr<FoodInstance>> all;
    std::shared_ptr<FoodInstance> Add(engine::Ref<FoodBlueprint> b) {
        all.push_back(FoodInstance::Create(std::move(b), static_cast<int>(all.size()) + 1, true));
        return all.back();
    }
    ~Trees() {
        for (auto& f : all) f->ReleaseTree();
    }
};

TEST_F(StationRules, TheOilHeatsInHalfASecondCoolsInOneAndFriesOnlyAboveEightTenthsWithTheBasketDown) {
    // The heat starts at 0.2 and has 0.8 to climb. A quarter of a second down is half of the
    // heating, 0.2 + 0.4 = 0.6, and half a second up from full is half of the cooling, 1.0 - 0.4 =
    // 0.6. The last two rows hold the ends: 2 s down stays at 1.0, and 3 s up from the start stays
    // at 0.2.
    struct Row {
        float down, up; // seconds of lowered, then of lifted basket
        float heat;
    } rows[] = {{0.5f, 0.0f, 1.0f}, {0.25f, 0.0f, 0.6f}, {0.5f, 1.0f, 0.2f},
                {0.5f, 0.5f, 0.6f}, {2.0f, 0.0f, 1.0f},  {0.0f, 3.0f, 0.2f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.down << " s down, " << row.up << " s up");
        FryerHeat heat;
        const float step = 1.0f / 100.0f;
        // Rounding gives the intended number of steps, 25 for 0.25 s, where truncating an inexact
        // float quotient could lose one. A lost step would shift the heat by 0.016, far beyond the
        // tolerance of 0.001.
        for (int i = 0; i < static_cast<int>(std::lround(row.down / step)); ++i) heat.Step(step, true);
        for (int i = 0; i < static_cast<int>(std::lround(row.up / step)); ++i) heat.Step(step, false);
        EXPECT_NEAR(heat.HeatPercent, row.heat, 1e-3f);
    }
    // The limit itself does not fry: 0.8 is refused and 0.81 accepted. Full heat with the basket
    // lifted is refused as well, so both conditions are needed.
    struct Fry {
        float heat;
        bool down, fries;
    } fry[] = {{0.8f, true, false}, {0.81f, true, true}, {1.0f, true, true}, {1.0f, false, false}, {0.4f, true, false}};
    for (const Fry& f : fry) EXPECT_EQ(FryerHeat::Fries(f.heat, f.down), f.fries) << f.heat << " down " << f.down;
}

TEST_F(StationRules, AZeroOrBrokenHeatUpTimeIsTakenAtItsEndWithoutANumberThatIsNone) {
    // The zero, negative and non-finite times must all behave like a heating that has already
    // ended. Dividing by them unchecked could give infinity or NaN, which would then stay in the
    // timer.
    for (float bad : {0.0f, -1.0f, NAN, INFINITY}) {
        SCOPED_TRACE(bad);
        FryerHeat heat;
        heat.HeatUpTime = bad;
        heat.Step(0.01f, true);
        EXPECT_FLOAT_EQ(heat.HeatPercent, 1.0f) << "down: fully hot at once";
        EXPECT_TRUE(heat.guard.logged);
        // Only HeatUpTime was set, yet a single lifted step must bring the heat right down, so
        // cooling has to cope with the same bad value. The timer is checked afterwards because it
        // carries over from step to step.
        heat.Step(0.01f, false);
        EXPECT_FLOAT_EQ(heat.HeatPercent, heat.MinimumHeat) << "up: cold at once";
        EXPECT_TRUE(std::isfinite(heat.OnTimer));
    }
    // The guard on its own: a step is the share of the duration that has passed, 0.5 s of 2 s
    // being 0.25. With a zero duration the step is the whole, 1, while the rate is 0, so nothing
    // keeps moving.
    DurationGuard g;
    EXPECT_FLOAT_EQ(g.Step(0.016f, 0.0f, "A test duration"), 1.0f);
    EXPECT_FLOAT_EQ(g.Rate(0.0f, "A test duration"), 0.0f);
    EXPECT_FLOAT_EQ(g.Step(0.5f, 2.0f, "A test duration"), 0.25f);
}

TEST_F(StationRules, TheBasketFollowsADragOfMoreThanTwoOrATapAndSoundsAsPairedFromTheFirst) {
    // Positive dy lowers the basket and negative dy raises it. A movement of exactly 2 falls
    // through to the tap rule, where 0.1 s counts as a tap and 0.3 s does not.
    struct Row {
        float dy, held;
        bool up; // before
        bool changes;
        bool upAfter, sound;
    } rows[] = {
        {3.0f, 1.0f, true, true, false, true},  // dragged down the screen: down
        {-3.0f, 1.0f, false, true, true, true}, // dragged up: up
        {-3.0f, 1.0f, true, true, true, false}, // dragged up while up: stays, no sound
        {2.0f, 0.1f, true, true, false, true},  // exactly 2 is no drag: a quick tap flips
        {2.0f, 0.3f, true, false, true, false}, // exactly 2, held long: nothing
        {0.0f, 0.05f, false, true, true, true}, // a tap flips down to up
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "dy " << r.dy << " held " << r.held << " up " << r.up);
        const BasketRelease got = DecideBasketRelease(r.dy, r.held, r.up);
        // An empty stateUp means the release decided nothing. The third row differs from that:
        // dragging up a raised basket does return a state, the same one, but without a sound. The
        // ASSERT stops the test before an empty optional could be dereferenced below.
        ASSERT_EQ(got.stateUp.has_value(), r.changes);
        if (r.changes) {
            EXPECT_EQ(*got.stateUp, r.upAfter);
            EXPECT_EQ(got.sound, r.sound);
        }
    }
    // Kept as written: the basket rising plays the lowering sound.
    EXPECT_STREQ(BasketReleaseSound(true), "LowerDeepFryerBasket");
    EXPECT_STREQ(BasketReleaseSound(false), "LiftDeepFryerBasket");
}

TEST_F(StationRules, AWatermelonEntersTheJuicerAt95HundredthsWhateverItsSize) {
    // The sizes run from far smaller than the 3.8 by 5.6 area to far larger, so a scale that
    // depended on size could not give 0.95 for all three.
    for (auto size : {engine::Vector2(1.0f, 1.0f), engine::Vector2(20.0f, 30.0f), engine::Vector2(0.1f, 0.2f)}) {
        EXPECT_FLOAT_EQ(JuicerSpawnScale(FoodType::WATERMELON, size.x, size.y, 3.8f, 5.6f, true), 0.95f);
        const float other = JuicerSpawnScale(FoodType::ORANGE, size.x, size.y, 3.8f, 5.6f, true);
        EXPECT_TRUE(std::isfinite(other) && other > 0.0f);
        // FitSquareArea takes height before width, for the food and for the area alike, while
        // JuicerSpawnScale takes width first. Hence 5.6 comes before 3.8 here. Swapping only one
        // of the pairs would compare a different fit.
        float h = size.y, w = size.x;
        bool turned = false;
        EXPECT_FLOAT_EQ(other, FoodInstance::FitSquareArea(h, w, 5.6f, 3.8f, true, turned));
    }
    // A food without any extent must still get a scale above zero. The comparison's bool is
    // converted to a float, so true is checked as 1.0.
    EXPECT_FLOAT_EQ(JuicerSpawnScale(FoodType::ORANGE, 0.0f, 0.0f, 3.8f, 5.6f, true) > 0.0f, true);
}

TEST_F(StationRules, ASweepCountsEachFoodOnceSkipsTreesWithoutJuiceAndKeepsTheAlphaInRange) {
    Trees t;
    auto orange = t.Add(KindOfStationRules(FoodType::ORANGE, {1.0f, 0.5f, 0.0f, 1.0f}));
    auto tomato = t.Add(KindOfStationRules(FoodType::TOMATO, {1.0f, 0.0f, 0.0f, 0.5f}));
    // The tree has a strong green of its own, so counting it by mistake would show: mixed evenly
    // with the orange, green would be (0.5 + 0.8) / 2 = 0.65 instead of 0.5.
    auto stalks = t.Add(KindOfStationRules(FoodType::TRASH, {0.2f, 0.8f, 0.2f, 1.0f}, false,
                                           {KindOfStationRules(FoodType::TRASH, {0.0f, 0.0f, 0.0f, 1.0f}, true)}));
    // The hits stand for what a sweep reports, one entry per collider, so the same food may appear
    // several times and out of order. In the second row the green is the mean of 0.5 and 0, which
    // is 0.25; the repeats must not change the weights.
    struct Row {
        const char* what;
        std::vector<std::shared_ptr<FoodInstance>> hits;
        size_t foods;
        engine::Color colour;
    } rows[] = {
        {"one food hit by three of its colliders", {orange, orange, orange}, 1, {1.0f, 0.5f, 0.0f, 1.0f}},
        {"two foods, each twice", {orange, tomato, tomato, orange}, 2, {1.0f, 0.25f, 0.0f, 1.0f}},
        {"a food and a tree of nothing but trash", {stalks, orange, stalks}, 1, {1.0f, 0.5f, 0.0f, 1.0f}},
        {"nothing but trash", {stalks}, 0, {}},
        {"nothing", {}, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto mix = MixSweep(r.hits);
        // No mix is the answer both for an empty sweep and for one that met trash alone. Those
        // rows end here, since there is nothing to read from the optional.
        ASSERT_EQ(mix.has_value(), r.foods > 0) << "nothing streams without juice";
        if (!mix) continue;
        EXPECT_EQ(mix->foods.size(), r.foods);
        // Four hits on two foods must give 2, not 4, because the hull of each food is a unit
        // square.
        EXPECT_FLOAT_EQ(mix->totalArea, static_cast<float>(r.foods)) << "each food's hull once";
        EXPECT_NEAR(mix->color.r, r.colour.r, 1e-5f);
        EXPECT_NEAR(mix->color.g, r.colour.g, 1e-5f);
        EXPECT_NEAR(mix->color.b, r.colour.b, 1e-5f);
        // The mean of the foods' own juice alphas (each within 0..1), never (1 + sum) / n.
        EXPECT_NEAR(mix->color.a, r.colour.a, 1e-5f);
        EXPECT_LE(mix->color.a, 1.0f);
    }
}

TEST_F(StationRules, TheJuicersGlassPoursIntoTheDrinkAt16HundredthsAndRisesByAStepAPourUpToFull) {
    auto go = engine::GameObject::Create("Glass");
    auto surface = engine::GameObject::Create("Liquid");
    surface->transform()->SetParent(go->transform(), false);
    auto glass = go->AddComponent<JuicerDrink>();
    glass->drink = surface->AddComponent<Liquid>();
    const engine::Color juice{1.0f, 0.5f, 0.0f, 1.0f};
    // The pours go through the JuiceSink interface, while the results are read from the glass's
    // own Liquid, so the test covers the link between the two.
    JuiceSink& sink = *glass;
    sink.Fill(juice);
    EXPECT_FLOAT_EQ(glass->drink->state.filledPercent, 0.165f) << "0.16, then the step's 0.005";
    EXPECT_EQ(glass->drink->state.colorTarget, juice) << "an empty glass takes the juice's colour";
    EXPECT_FALSE(glass->drink->state.empty);
    sink.Fill(juice);
    EXPECT_FLOAT_EQ(glass->drink->state.filledPercent, 0.17f);
    // From 0.17 the glass needs 166 more steps of 0.005 to be full. The 400 here would reach 2.17
    // without a limit.
    for (int i = 0; i < 400; ++i) sink.Fill(juice);
    EXPECT_FLOAT_EQ(glass->drink->state.filledPercent, 1.0f);
    EXPECT_FLOAT_EQ(sink.SurfaceY(), surface->transform()->position().y) << "the stream ends at the drink";
    engine::Object::DestroyImmediate(go);
}

TEST_F(StationRules, AZeroCountdownRingsAtOnceAndAnOpeningMidCountdownRunsOutWithoutARing) {
    auto go = engine::GameObject::Create("EggClock");
    auto clock = go->AddComponent<EggClock>();
    Frames(1);
    // The time is set after a first frame has run and is read when the door closes, so the clock
    // must handle the zero at that moment.
    clock->EggClockTime = 0.0f;
    clock->OnOvenClose();
    EXPECT_EQ(clock->rings, 1) << "the countdown taken at its end";
    EXPECT_FALSE(clock->playTickingNoise);
    clock->EggClockTime = 2.0f;
    clock->AnimateCountDown();
    EXPECT_EQ(clock->phase, EggClock::Phase::CountingDown);
    EXPECT_TRUE(clock->playTickingNoise);
    // The frame counts depend on the length of a frame. These 30 must end inside the 2 s
    // countdown, and the 130 further down must outlast it, which holds for frames between about
    // 0.0154 s and 0.066 s.
    Frames(30);
    clock->OnOvenOpen();
    EXPECT_EQ(clock->phase, EggClock::Phase::RunningOut);
    EXPECT_FALSE(clock->playTickingNoise);
    // The ring counter is never reset in this test. It must stay at 1 through the interrupted
    // countdown, and reaches 2 only after the undisturbed one.
    Frames(120);
    EXPECT_EQ(clock->rings, 1) << "opened mid-countdown: no ring";
    clock->AnimateCountDown();
    Frames(130);
    EXPECT_EQ(clock->rings, 2) << "left shut, it rings after its countdown";
    engine::Object::DestroyImmediate(go);
}

TEST_F(StationRules, TheOvenStartsOpenATapShutsItAndBakesAndASecondTapOpensIt) {
    auto go = engine::GameObject::Create("Oven");
    auto hatch = engine::GameObject::Create("Hatch");
    hatch->transform()->SetParent(go->transform(), false);
    // The object is switched off while the component is added, so that Hatch is already assigned
    // when the oven becomes active.
    go->SetActive(false);
    auto oven = go->AddComponent<OvenController>();
    oven->Hatch = hatch->transform();
    go->SetActive(true);
    Frames(60);
    EXPECT_FALSE(oven->isClosed) << "it swings open as it comes in, passing shut";
    EXPECT_FALSE(oven->IsClosed());
    EXPECT_NEAR(oven->doorAngle, OvenController::OPEN_ROTATION, 1.0f);
    oven->Tap();
    // The door turns over several frames, so each check waits 60 of them and allows the angle to
    // be off by 1.
    Frames(60);
    EXPECT_TRUE(oven->isClosed);
    EXPECT_NEAR(oven->doorAngle, 0.0f, 1.0f);
    oven->Tap();
    Frames(60);
    EXPECT_FALSE(oven->isClosed);
    EXPECT_NEAR(oven->doorAngle, OvenController::OPEN_ROTATION, 1.0f);
    EXPECT_TRUE(std::isfinite(oven->doorAngle));
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace Brasko
