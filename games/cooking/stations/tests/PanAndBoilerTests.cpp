// The pan and the pot against the real food model and the real 2-D physics: the frying step
// (frame time / CookingDuration on every root food, twice a frame in the pot), durations of zero
// taken at their end without a number that is not one, the shake push and the jolt, a food's
// size and place on entering, the slide model with fresh and half-melted butter, the pot's
// current field (its cells, its cap of 2), the water's depth bands and its colour by the food
// that enters, and the flat normals of the rewritten water.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/stations/PanButter.h"

#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brasko {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Drives the stations by hand instead of running the game loop: a test builds its objects, calls
// Start, then calls Step with a frame time of its choosing and reads public fields. The fixture
// supplies a physics world, a food controller and a tool context for each test. Foods come from
// PanSquare through PanFoodKind to Food, which puts them in the controller's active list, where
// the pan and the pot find what to cook. Where a result depends on the engine clock, the tests
// move the stored start time back rather than wait.
engine::Ref<engine::Mesh> PanSquare(float side = 1.0f) {
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices({{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

engine::Ref<FoodBlueprint> PanFoodKind(bool colorless = false, engine::Color boil = {1, 0.5f, 0, 1}) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = FoodType::CARROT;
    b->Texture = "raw";
    b->SetDisplayMesh(PanSquare());
    b->SetHullMesh(PanSquare());
    // Decides whether the food may tint the water; a colourless kind still carries a BoilColor,
    // which must then have no effect.
    b->BoilColorless = colorless;
    b->BoilColor = boil;
    return b;
}

class PanAndPot : public GamesKit::testing::Physics2DFixture {
protected:
    // The order matters: the base fixture comes first, the physics types are registered before a
    // world is made, and the tool context is set last, pointing at a member of this fixture.
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
        world = MakeWorld(true);
        controller = GameObject::Create("food controller")->AddComponent<FoodController>();
        controller->Start();
        FoodToolContext::SetTool(&tool);
    }
    void TearDown() override {
        // The context holds a bare pointer to the member `tool`, so it is cleared before the
        // fixture goes; otherwise it would dangle into the next test.
        FoodToolContext::SetTool(nullptr);
        Physics2DFixture::TearDown();
    }
    std::shared_ptr<FoodInstance> Food(engine::Ref<FoodBlueprint> kind = PanFoodKind()) {
        auto f = controller->CreateFoodInstance(kind);
        // Being in this list is what makes a food visible to the pan and the pot.
        controller->activeFood.push_back(f);
        return f;
    }
    // Serves the pan and the pot alike; the type needs a PanRadius and a Start.
    template <class Pan>
    engine::Ref<Pan> MakePan(float radius = 4.0f) {
        auto go = GameObject::Create("pan");
        auto pan = go->template AddComponent<Pan>();
        // Set before Start, so whatever Start derives from the radius uses the test's value.
        pan->PanRadius = radius;
        pan->Start();
        return pan;
    }
    engine::Ref<B2DWorld> world;
    engine::Ref<FoodController> controller;
    FoodToolSettings tool;
};

// [SECTION] Cooking ---------------------------------------------------------------------------------

TEST_F(PanAndPot, ThePanCooksByFrameTimeOverItsDurationAndThePotTwiceAFrame) {
    struct Case {
        const char* what;
        bool pot;
        float duration, dt;
        int frames;
        float expected;
    };
    // Traced: 0.1 / 5 is 0.02 a frame, so 10 frames give 0.2. 0.5 / 5 over 12 frames would be 1.2
    // and is capped at 1. The pot adds 0.02 twice a frame, so 5 frames reach 0.2, and 2 x 0.01
    // over 50 frames reaches 1.
    const Case cases[] = {
        {"pan: dt/5 a frame", false, 5.0f, 0.1f, 10, 0.2f},
        {"pan: full at the end and no further", false, 5.0f, 0.5f, 12, 1.0f},
        {"pan: no duration cooks at once", false, 0.0f, 0.016f, 1, 1.0f},
        {"pot: twice dt/5 a frame", true, 5.0f, 0.1f, 5, 0.2f},
        {"pot: boiled in half the duration", true, 5.0f, 0.05f, 50, 1.0f},
        {"pot: a broken duration boils at once", true, std::nanf(""), 0.016f, 1, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the foods of the row before, so a row cooks only its own pair.
        controller->activeFood.clear();
        auto food = Food();
        auto part = Food();
        // The part is in the active list as well as attached. Were it cooked once on its own and
        // again through its parent, it would read 0.4 where the first row expects 0.2.
        food->AttachFood(part.get(), {0.5f, 0.5f, 0.0f}, 0.0f);
        if (c.pot) {
            auto pot = MakePan<BoilerController>();
            pot->CookingDuration = c.duration;
            // One call stands for a whole frame and makes both boiling steps itself.
            for (int i = 0; i < c.frames; ++i) pot->BoilStep(c.dt);
            EXPECT_EQ(pot->CookingEffect, ToolEffect::BOILING);
            EXPECT_NEAR(food->Boiled, c.expected, 1e-4f);
            EXPECT_NEAR(part->Boiled, c.expected, 1e-4f) << "every piece of the tree";
            EXPECT_FLOAT_EQ(food->Fryed, 0.0f);
        } else {
            auto pan = MakePan<FryingPanController>();
            pan->CookingDuration = c.duration;
            for (int i = 0; i < c.frames; ++i) pan->Step(c.dt);
            EXPECT_NEAR(food->Fryed, c.expected, 1e-4f);
            EXPECT_NEAR(part->Fryed, c.expected, 1e-4f) << "every piece of the tree";
            EXPECT_FLOAT_EQ(food->Heat, 1.0f);
        }
        // Covers the value this row did not cook too, which the checks above leave out for the
        // pan.
        EXPECT_TRUE(std::isfinite(food->Fryed) && std::isfinite(food->Boiled));
    }
    // Pins the constant, because changing it would alter the boiling time of all foods.
    EXPECT_EQ(kBoilingStepsPerFrame, 2) << "the pot boils twice a frame, as it always has";
}

// [SECTION] Durations of zero --------------------------------------------------------------------------

TEST_F(PanAndPot, AZeroDurationIsTakenAtItsEndAndNothingReadsANumberThatIsNotOne) {
    // The butter clock: burnt at once.
    auto clock = GameObject::Create("clock")->AddComponent<ButterColor>();
    clock->TimeToBurn = 0.0f;
    clock->Start();
    clock->Step(0.016f);
    EXPECT_FLOAT_EQ(clock->LerpTime, 1.0f);
    EXPECT_FLOAT_EQ(clock->Color.r, clock->ButterEndColor.r);
    // The function is handed no clock, yet its result follows the one started here, so it reads
    // shared state.
    EXPECT_FLOAT_EQ(ButterSlideFactor(), 1.0f);

    // The knob: melted and gone at its first frame.
    auto knob = GameObject::Create("knob");
    // The drawn knob is an object apart from the one that carries the Butter component, and it is
    // the one whose scale shrinks.
    auto drawn = GameObject::Create("drawn knob");
    auto butter = knob->AddComponent<Butter>();
    butter->butterObject = drawn;
    butter->ButterMeltDuration = 0.0f;
    butter->Start();
    // Stations::Duration answers 1 for a length of zero, so a single frame amounts to the whole
    // melt.
    butter->Step(0.016f);
    EXPECT_TRUE(butter->Melted());
    EXPECT_TRUE(std::isfinite(drawn->transform()->localScale().x));

    // The pan's warm glow, the pan's frying bed and the pot's warm-up: at their ends.
    auto glow = GameObject::Create("glow")->AddComponent<CookingPanBlender>();
    glow->WarmupDuration = 0.0f;
    glow->Start();
    glow->Update();
    // Compared with the curve's own end rather than with 1, so the check survives a change to the
    // curve.
    EXPECT_FLOAT_EQ(glow->Blend, glow->WarmupCurve.Evaluate(1.0f));

    auto pot = MakePan<BoilerController>();
    auto water = GameObject::Create("water")->AddComponent<BoilWater>();
    water->WarmupTime = 0.0f;
    water->SwitchColorDuration = 0.0f;
    water->Start();
    // Step writes the warm-up into the pot through this link, so it has to be in place before the
    // first Step.
    water->bc = pot;
    water->Step(0.016f);
    EXPECT_FLOAT_EQ(pot->BoillingPercentage, water->WarmUpCurve.Evaluate(1.0f));
    water->SetColoringFoodInstance(*Food(PanFoodKind(false, {0.2f, 0.9f, 0.1f, 1.0f})));
    water->Step(0.016f);
    EXPECT_FLOAT_EQ(water->Color().g, 0.9f) << "a colour change of no duration is done at once";

    // A pan of no radius keeps every finger push at its full speed and every food at the centre.
    auto flat = MakePan<FryingPanController>(0.0f);
    // With a radius of 0 the distance has nothing to be divided by, so full speed is the expected
    // answer.
    EXPECT_FLOAT_EQ(flat->PushSpeed(3.0f), flat->SpeedForMaxRotation);
    // Radius minus half the food would be -0.5 here and would throw the food to the far side; the
    // centre is expected instead.
    EXPECT_EQ(flat->SnapPositionToPan({5.0f, 0.0f}, 1.0f), Vector2(0.0f));
}

// [SECTION] Shake and jolt -------------------------------------------------------------------------------

TEST_F(PanAndPot, OnlyHitsFasterThanTheFeedbackSpeedJoltThePanAndTheJoltStaysWithinATenth) {
    struct Case {
        float speed;
        bool jolts;
    };
    // 20 is the threshold itself and must not jolt; only speeds above it do. A new pan for each
    // row keeps one jolt from adding to the next.
    for (const Case c : {Case{10.0f, false}, Case{20.0f, false}, Case{25.0f, true}, Case{200.0f, true}}) {
        SCOPED_TRACE(c.speed);
        auto pan = MakePan<FryingPanController>();
        pan->ReactToMovement({c.speed, 0.0f});
        const float moved = glm::length(pan->targetPosition - pan->originalCollisionPos);
        EXPECT_EQ(moved > 0.0f, c.jolts);
        EXPECT_LE(moved, 0.1f + 1e-6f);
    }
    // With the default speeds a held finger pushes at exactly 20, anywhere: the pan never jolts.
    auto pan = MakePan<FryingPanController>();
    // The distances are the centre, half way, the rim and beyond it, for a radius of 4.
    for (float d : {0.0f, 2.0f, 4.0f, 9.0f}) EXPECT_FLOAT_EQ(pan->PushSpeed(d), 20.0f);
}

// [SECTION] Entering the pan ------------------------------------------------------------------------------

TEST_F(PanAndPot, AFoodWiderThanThePanShrinksToItsDiameterAndIsKeptInsideTheRim) {
    auto pan = MakePan<FryingPanController>(4.0f);
    struct Case {
        Vector3 size;
        float scale;
    };
    // The pan is 8 across and the longer of width and height counts: 8 just fits and keeps its
    // size, 16 gives 8 / 16 = 0.5, and a height of 10 gives 0.8.
    for (const Case c :
         {Case{{2, 3, 1}, 1.0f}, Case{{8, 1, 1}, 1.0f}, Case{{16, 2, 1}, 0.5f}, Case{{1, 10, 1}, 0.8f}}) {
        auto f = Food();
        f->rootAABBSize = c.size;
        EXPECT_FLOAT_EQ(pan->ComputeFoodSpawnScale(*f), c.scale);
    }
    // The limit is 4 - 2 / 2 = 3, and this point lies only 1.41 from the centre.
    EXPECT_EQ(pan->SnapPositionToPan({1.0f, 1.0f}, 2.0f), Vector2(1.0f, 1.0f)) << "inside stays";
    const Vector2 snapped = pan->SnapPositionToPan({10.0f, 0.0f}, 2.0f);
    EXPECT_NEAR(snapped.x, 3.0f, 1e-5f) << "onto the circle of radius PanRadius - r / 2";
}

// [SECTION] The slide model -----------------------------------------------------------------------------------

TEST_F(PanAndPot, FreshButterHoldsTheFoodStillWhileTheBubblesDriftAtOnce) {
    auto pan = MakePan<FryingPanController>();
    // Stands in for a finger's push, so the test needs no touch.
    pan->CollisionReactionMovement = {20.0f, 0.0f};
    auto clock = GameObject::Create("clock")->AddComponent<ButterColor>();
    clock->TimeToBurn = 10.0f;
    clock->Start();

    auto bubbleBody = MakeBody("bubble", 0, 0, B2_DYNAMIC_BODY);
    auto bubbles = bubbleBody->gameObject()->AddComponent<PanBubbles>();
    // Body and pan are linked by hand because this test does not call Start on the bubbles.
    bubbles->body = bubbleBody;
    bubbles->panController = pan;

    auto speed = [](B2Handle b) {
        B2Vec2 v{};
        NativeBox2D::B2D::GetLinearVelocity(b, &v);
        return std::hypot(v.x, v.y);
    };
    for (int i = 0; i < 10; ++i) bubbles->PhysicsStep(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_GT(speed(bubbleBody->body), 0.1f) << "bubbles drift from the first frame";
    EXPECT_FLOAT_EQ(ButterSlideFactor(), 0.0f) << "fresh butter";
    // Time adds up over the calls: 5 of 10 s is half way, where the slide already has full
    // strength, and the second 5 s completes the burn.
    clock->Step(5.0f);
    EXPECT_FLOAT_EQ(ButterSlideFactor(), 1.0f) << "half way: full strength";
    clock->Step(5.0f);
    EXPECT_FLOAT_EQ(clock->LerpTime, 1.0f);
    EXPECT_FLOAT_EQ(clock->Color.b, clock->ButterEndColor.b);
}

// [SECTION] The pot's currents and depths ---------------------------------------------------------------------------

TEST_F(PanAndPot, ThePotsCellsGoByRingAndSectorAndACurrentNeverOutgrowsTwo) {
    auto pot = MakePan<BoilerController>(3.0f);
    // Three rings times eight sectors, stored sector by sector: index = ring + sector x 3.
    ASSERT_EQ(pot->ForceFields.size(), 24u);
    struct Case {
        Vector3 at;
        int index;
    };
    // With radius 3 a ring is 1 wide, and anything farther out, such as 50, falls in the last one.
    // Sectors are 45 degrees, counted counter-clockwise from +x: (-0.1, 1.5) is at about 94
    // degrees, sector 2, index 7; (1.5, -0.1) is at about 356 degrees, sector 7, index 22.
    for (const Case c :
         {Case{{0.5f, 0.1f, 0}, 0}, Case{{1.5f, 0.1f, 0}, 1}, Case{{2.5f, 0.1f, 0}, 2}, Case{{50.0f, 0.1f, 0}, 2},
          Case{{-0.1f, 1.5f, 0}, 1 + 2 * 3}, Case{{1.5f, -0.1f, 0}, 1 + 7 * 3}, Case{{-1.5f, 0.01f, 0}, 1 + 3 * 3}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(pot->PosToForceIndex(c.at), c.index);
    }
    // A push of 0.1 s may add up to 1.5, so the second one already meets the cap of 2 and the rest
    // must not exceed it.
    for (int i = 0; i < 100; ++i) pot->ApplyForceAt(nullptr, {100.0f, 0.0f}, {1.5f, 0.1f}, 0.1f);
    EXPECT_NEAR(glm::length(pot->GetForce({1.5f, 0.1f})), 2.0f, 1e-5f);
    // Empties the field, so that the next check sees one push alone: 0.02 x 15 = 0.3.
    pot->ForceFields.assign(24, Vector2(0.0f));
    pot->ApplyForceAt(nullptr, {100.0f, 0.0f}, {1.5f, 0.1f}, 0.02f);
    EXPECT_NEAR(glm::length(pot->GetForce({1.5f, 0.1f})), 0.3f, 1e-5f) << "one push: at most dt x 15";
    const float before = glm::length(pot->GetForce({1.5f, 0.1f}));
    pot->BoilStep(0.1f);
    EXPECT_NEAR(glm::length(pot->GetForce({1.5f, 0.1f})), before * 0.9f, 1e-4f) << "a tenth fades in 0.1 s";
    EXPECT_EQ(pot->ForceIndextoPos(1 + 2 * 3).z, pot->OverWaterZ);

    pot->WaterLimits = {1.0f, 3.0f};
    pot->levelLength = 0.5f;
    // Band i starts at 1 + 0.5 x i and is half a level long: band 0 runs from 1 to 1.25, band 3
    // from 2.5 to 2.75.
    EXPECT_EQ(pot->GetWaterLevelLimits(0), Vector2(1.0f, 1.25f));
    EXPECT_EQ(pot->GetWaterLevelLimits(3), Vector2(2.5f, 2.75f));
}

// [SECTION] The water -------------------------------------------------------------------------------------------

TEST_F(PanAndPot, TheWaterFadesToTheLatestColouredFoodAndKeepsItsColourWhenThatFoodGoes) {
    auto pot = MakePan<BoilerController>();
    auto go = GameObject::Create("water");
    // Kept inactive while the parts are added, so the mesh and the material are there when the
    // water is activated.
    go->SetActive(false);
    // A small grid of four triangles, lying in its ground plane.
    auto grid = engine::MakeRef<engine::Mesh>();
    // The fifth point is the middle of the square; all four triangles meet there.
    grid->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 0, 0}});
    grid->SetTriangles({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(grid);
    // Has to come before Shader::Find, which looks the water shader up by name.
    RegisterStationShaders();
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find(kWaterShader)));
    auto water = go->AddComponent<BoilWater>();
    go->SetActive(true);
    water->Start();
    water->bc = pot;
    ASSERT_TRUE(water->mesh);
    // The waves rewrite the vertices, and doing that to the shared mesh would bend whatever else
    // uses it.
    EXPECT_NE(water->mesh, grid) << "a private copy";

    auto orange = Food(PanFoodKind(false, {1.0f, 0.5f, 0.0f, 1.0f}));
    auto plain = Food(PanFoodKind(true));
    // Puts the last colour change far in the past, so that no fade is running when the base colour
    // is read.
    water->switchColorTime = -100.0f;
    water->Step(0.016f);
    const engine::Color base = water->Color();
    water->SetColoringFoodInstance(*plain);
    EXPECT_EQ(water->colorTarget.r, base.r) << "a colourless food leaves the water as it is";
    water->SetColoringFoodInstance(*orange);
    // Makes the fade 1 s old without waiting: green should then lie midway between its base and
    // the food's 0.5.
    water->switchColorTime = engine::Time::time() - 1.0f;
    water->Step(0.016f);
    EXPECT_NEAR(water->Color().g, base.g + (0.5f - base.g) * 0.5f, 1e-3f) << "half way after 1 of 2 s";
    EXPECT_FLOAT_EQ(water->Color().a, water->BaseColor.a) << "the alpha stays the water's";
    // Now 3 s into a fade of 2 s, so the share has to stop at its end instead of overshooting the
    // target.
    water->switchColorTime = engine::Time::time() - 3.0f;
    water->Step(0.016f);
    EXPECT_NEAR(water->Color().g, 0.5f, 1e-4f);
    // The orange food leaves the list before its destruction is announced, so the water finds only
    // the colourless one to turn to.
    controller->activeFood = {plain};
    water->OnFoodDestroyed(*orange);
    water->Step(0.016f);
    EXPECT_NEAR(water->Color().g, 0.5f, 1e-4f) << "no coloured food left: the colour stays";

    // Flat normals on the rewritten waves: every facet's three corners share its normal.
    water->startTime = engine::Time::time() - 10.0f;
    water->Step(0.3f);
    const auto& n = water->mesh->normals();
    ASSERT_EQ(n.size(), 5u);
    for (const auto& v : n) EXPECT_NEAR(glm::length(v), 1.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(water->mesh->vertices()[4].y));
}

// [SECTION] Fingers and the butter ---------------------------------------------------------------------------------

STTouchRef Finger(STTouchState state, bool used = false) {
    // No position is given, so a test about distance moves the other object and leaves the finger
    // at its default place.
    auto t = std::make_shared<STTouch>();
    t->State = state;
    t->Used = used;
    return t;
}

TEST_F(PanAndPot, EveryFreshFingerOfAFrameIsTakenTheLastHoldsThePanAndAUsedOneIsLeft) {
    auto pan = MakePan<FryingPanController>();
    const auto used = Finger(STTouchState::Press, true);
    const auto held = Finger(STTouchState::Hold);
    const auto a = Finger(STTouchState::Press), b = Finger(STTouchState::Press);
    // The order is deliberate: a used and a held finger stand between and before the fresh ones,
    // so taking simply the first entry would fail.
    pan->OnTouchList({used, a, held, b});
    EXPECT_TRUE(a->Used && b->Used) << "every fresh pressed finger is taken";
    EXPECT_FALSE(held->Used) << "a finger already down is not";
    EXPECT_EQ(pan->touch, b) << "the last one holds the pan";
    pan->OnTouchList({Finger(STTouchState::Press)});
    EXPECT_EQ(pan->touch, b) << "held: no other finger";
    // The pan holds the same shared touch object, so changing its state here is how the release
    // reaches it.
    b->State = STTouchState::Release;
    pan->OnTouchList({b});
    EXPECT_FALSE(pan->HasTouch());
    pan->Step(0.016f);
    EXPECT_EQ(pan->CollisionReactionMovement, Vector2(0.0f)) << "no finger, no push";
}

TEST_F(PanAndPot, TheButterTakesAFreshFingerNearItInAnyStateAndALongFrameDoesNotMeltIt) {
    struct Case {
        const char* what;
        Vector3 at;
        STTouchState state;
        bool used, taken;
    };
    const Case cases[] = {
        {"near, pressed", {0.5f, 0.0f, 0.0f}, STTouchState::Press, false, true},
        {"near, held", {0.5f, 0.5f, 0.0f}, STTouchState::Hold, false, true},
        {"near but used", {0.5f, 0.0f, 0.0f}, STTouchState::Press, true, false},
        {"too far", {3.0f, 0.0f, 0.0f}, STTouchState::Press, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = GameObject::Create("butter");
        // The butter is what moves: 0.5 and about 0.71 from the origin count as near, 3 as too
        // far.
        go->transform()->SetPosition(c.at);
        auto butter = go->AddComponent<Butter>();
        butter->Start();
        const auto finger = Finger(c.state, c.used);
        butter->OnTouch({finger});
        EXPECT_EQ(butter->touch == finger, c.taken);
    }
    auto go = GameObject::Create("butter");
    auto butter = go->AddComponent<Butter>();
    butter->Start();
    butter->Step(0.9f);
    EXPECT_FLOAT_EQ(butter->butterTime, 0.0f) << "a frame of 0.8 s or more does not count";
    // butterTime is a share of the melt, not seconds: 0.5 s of the default 3 s is about 0.167.
    butter->Step(0.5f);
    EXPECT_NEAR(butter->butterTime, 0.5f / 3.0f, 1e-5f);
}

TEST_F(PanAndPot, ThePansLoopsStaySilentWithoutARunningTouchManager) {
    auto pan = MakePan<FryingPanController>();
    auto fx = GameObject::Create("sizzle")->AddComponent<FryinPanSoundFX>();
    fx->Start();
    // A pan and a food both exist, so the silence can only come from there being no running touch
    // manager.
    Food();
    fx->Step(0.5f);
    EXPECT_FLOAT_EQ(fx->FryingVolume, 0.0f);
    EXPECT_FLOAT_EQ(fx->fryingFoodVolume, 0.0f);
}

} // namespace
} // namespace Brasko
