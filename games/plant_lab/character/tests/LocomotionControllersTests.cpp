// The locomotion controllers' own rules: the flying trigger (a wish held one 0.016 s frame starts
// nothing, two start a flight, which cannot start again until the wish has dropped once), the
// follow-position and stationary orders, and the scripted walk: its delay, its walk along the spline
// by smooth step (never past 0.999 of it), a zero walking time, its scaling, waiting for the end,
// the hand-over to its successor with its listeners told, and a flight it may not start.
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CutSceneLocomotion.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/character/StationaryLocomotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Gruvio {
namespace {

using engine::Vector3;

class GruvioLocomotion : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto root = engine::GameObject::Create("Plant");
        plant = root->AddComponent<CharacterPlant>();
    }
    // One frame of dt seconds as the controller sees it.
    void Tick(CharacterLocomotionController& controller, float dt) {
        engine::Time::BeginFrame(dt);
        controller.LocomotionTick();
    }
    static void ExpectAt(const Vector3& got, const Vector3& want, const char* what) {
        EXPECT_LT(glm::distance(got, want), 1e-3f) << what << ": " << got.x << ", " << got.y << ", " << got.z;
    }
    engine::Ref<CharacterPlant> plant;
};

TEST_F(GruvioLocomotion, AFlightStartsAfterTheWishHeldTwoFramesAndNotAgainUntilItDrops) {
    FollowPositionLocomotion controller;
    controller.LocomotionSetup(nullptr);
    controller.SetTarget({0.0f, 3.0f, 0.0f});
    CharacterPlant::FlyingState flight;
    struct Frame {
        bool wish;
        bool takesOff; // the plant took off before this frame
        bool shouldStart;
    };
    const Frame frames[] = {
        {true, false, false},                        // one 0.016 s frame: not yet
        {true, false, true},                         // two: a flight
        {true, true, false},                         // taken off: no second start while the wish holds
        {true, false, false}, {false, false, false}, // the wish drops
        {true, false, false}, {true, false, true},   // and a new flight may start
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        const Frame& f = frames[i];
        if (f.takesOff) flight.flyingUsed = true;
        engine::Time::BeginFrame(0.016);
        controller.UpdateFlyingState(flight, f.wish, Vector3(0.0f));
        EXPECT_EQ(flight.shouldStart, f.shouldStart) << "frame " << i;
        if (f.shouldStart) ExpectAt(flight.toTarget, {0.0f, 3.0f, 0.0f}, "toward the order");
    }
    EXPECT_TRUE(controller.ShouldFlyBasedOnOrder({0.0f, 2.4f, 0.0f}));
    EXPECT_FALSE(controller.ShouldFlyBasedOnOrder({0.0f, 2.5f, 0.0f})) << "0.5 above is not more than 0.5";
}

TEST_F(GruvioLocomotion, FollowPositionAndStationaryControlThePlantTowardTheirOrder) {
    auto follow = std::make_shared<FollowPositionLocomotion>();
    plant->SetLocomotion(follow);
    follow->SetTarget({2.0f, 0.0f, 1.0f});
    EXPECT_TRUE(follow->IsControllingPlant());
    ExpectAt(follow->GetOrder()->position, {2.0f, 0.0f, 1.0f}, "the set position");
    ExpectAt(follow->GetOrder()->localMovementDirection, {0.0f, 0.0f, 1.0f}, "facing forward");
    auto still = std::make_shared<StationaryLocomotion>();
    plant->SetLocomotion(still);
    EXPECT_TRUE(still->IsControllingPlant());
    ExpectAt(still->GetOrder()->position, Vector3(0.0f), "a fresh order at the origin");
}

TEST_F(GruvioLocomotion, AScriptedWalkWaitsWalksItsSplineScalesAndHandsOverToItsSuccessor) {
    const auto line = std::make_shared<SplinePath>(SplinePath::Through({{0, 0, 0}, {10, 0, 0}}));
    auto walk = std::make_shared<CutsceneSubSet>();
    walk->delay = 0.5f;
    walk->walkingTime = 2.0f;
    walk->spline = line;
    engine::AnimationCurve grow;
    grow.AddKey(0.0f, 1.0f);
    grow.AddKey(1.0f, 2.0f);
    walk->splineToScaleCurve = grow;
    auto instant = std::make_shared<CutsceneSubSet>(); // no time to walk: straight on
    instant->spline = line;
    auto atEnd = std::make_shared<CutsceneSubSet>();
    atEnd->spline = line;
    atEnd->reachEndBeforeNext = true;

    auto next = std::make_shared<FollowPositionLocomotion>();
    auto script = std::make_shared<CutSceneLocomotion>();
    int completed = 0;
    script->OnComplete.push_back([&] { ++completed; });
    script->SetCutscene(next, {walk, instant, atEnd});
    plant->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    plant->SetLocomotion(script);
    const auto order = script->GetOrder();

    // The delay keeps the order on the plant, counted down in the action itself.
    // Frames of an eighth of a second, so that the sums are exact.
    const float dt = 0.125f;
    for (int i = 0; i < 4; ++i) {
        Tick(*script, dt);
        ExpectAt(order->position, {-3.0f, 0.0f, 0.0f}, "waiting");
    }
    EXPECT_EQ(walk->delay, 0.0f);
    // Then the walk: smooth step of the time, 0.5 at half time, scaled along the way.
    for (int i = 0; i < 8; ++i) Tick(*script, dt);
    ExpectAt(order->position, line->GetPoint(0.5f * CutSceneLocomotion::kSplineEnd), "half way at 1 s");
    EXPECT_NEAR(plant->transform()->localScale().x, 1.5f, 1e-3f);
    for (int i = 0; i < 8; ++i) Tick(*script, dt);
    ExpectAt(order->position, line->GetPoint(CutSceneLocomotion::kSplineEnd), "never past 0.999");
    EXPECT_EQ(script->_curActionIndex, 0) << "the walking time is spent on this tick";
    Tick(*script, dt);
    EXPECT_EQ(script->_curActionIndex, 1);
    // No walking time: finished on its first tick, the order untouched and finite.
    Tick(*script, dt);
    EXPECT_EQ(script->_curActionIndex, 2);
    EXPECT_TRUE(std::isfinite(order->position.x));
    // Waiting for the plant at the end of the spline.
    for (int i = 0; i < 3; ++i) Tick(*script, dt);
    EXPECT_EQ(plant->locomotion, script) << "not there yet";
    EXPECT_EQ(completed, 0);
    plant->transform()->SetPosition(line->GetPoint(1.0f) + Vector3(0.2f, 0.0f, 0.0f));
    Tick(*script, dt);
    EXPECT_EQ(plant->locomotion, next) << "the successor takes the plant";
    EXPECT_EQ(completed, 1) << "and the listeners are told once";
}

TEST_F(GruvioLocomotion, AOneActionScriptHandsOverOnItsFirstTickAndFliesOnlyWhenItMay) {
    for (bool canFly : {false, true}) {
        auto high = std::make_shared<CutsceneSubSet>();
        high->walkingTime = 1.0f;
        high->spline = std::make_shared<SplinePath>(SplinePath::Through({{0, 20, 0}, {5, 20, 0}}));
        auto script = std::make_shared<CutSceneLocomotion>();
        script->canFly = canFly;
        script->SetCutscene(nullptr, {high});
        plant->SetLocomotion(script);
        CharacterPlant::FlyingState flight;
        flight.shouldStartTime = 7.0f; // a value the script must leave alone when it may not fly
        for (int i = 0; i < 3; ++i) {
            Tick(*script, 0.016f);
            script->UpdateShouldStartFlying(flight);
        }
        if (canFly) {
            EXPECT_TRUE(flight.shouldStart) << "the spline rises far above the floor";
        } else {
            EXPECT_FALSE(flight.shouldStart);
            EXPECT_EQ(flight.shouldStartTime, 7.0f) << "its flying state untouched";
        }
    }
    auto bare = std::make_shared<CutSceneLocomotion>();
    int completed = 0;
    bare->OnComplete.push_back([&] { ++completed; });
    bare->SetCutscene(nullptr, {std::make_shared<CutsceneSubSet>()});
    plant->SetLocomotion(bare);
    Tick(*bare, 0.016f);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(plant->locomotion, bare) << "handed over on its first tick";
    EXPECT_TRUE(plant->locomotion) << "to an idle controller when the script names none";
    EXPECT_FALSE(plant->locomotion->IsControllingPlant());
}

} // namespace
} // namespace Gruvio
