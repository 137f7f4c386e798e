// The glass, its straw and shadow, and the hose, with the real food controller holding the drink,
// real liquids, the kitchen's touch manager and scripted fingers: the glass shows only with a
// drink and drops in after a pour, slides within its limits and never below the table; a sip
// through the straw lasts at most 1.2 s and the straw must then leave the mouth; the hose's cone,
// its fill, its release pitch and a frame of no time; the shadow's fade.
#include "games/cooking/character/DrinkHooks.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kit/tests/ScriptedFingers.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/kitchen/Hose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasko {
namespace {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouchState;

// The controller is made once per test, but Glass() may run several times: a test destroys the
// corner to leave the kitchen and calls Glass() again to come back. What must last between visits
// therefore has to live outside the glass, in the controller or in statics.
class TheDrinks : public testing::ScriptedFingersFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
        world = MakeWorld(true);
        MakeCameraAndTouches();
        controller = engine::GameObject::Create("food controller")->AddComponent<FoodController>();
        controller->Start();
        Frames(3); // the touch manager starts two frames after it is first active
    }

    // The glass in a corner drawn at a quarter size, its foot on the table at y -3, with a straw.
    engine::Ref<DrinkingGlass> Glass(float fill) {
        // The fill is passed by value, so a caller may hand in this same LiquidState's
        // filledPercent even though it is reset here first.
        controller->LiquidState = {};
        controller->LiquidState.empty = fill == 0.0f;
        controller->LiquidState.filledPercent = fill;
        corner = engine::GameObject::Create("Drinks");
        corner->transform()->SetPosition({0.0f, -3.0f, 0.0f});
        // Everything under the corner is measured in quarter units: the collider of 6.4 by 10.4
        // covers 1.6 by 2.6 in the world, from y -3.1 to -0.5. A press 1 above the foot, at y -2,
        // therefore hits it.
        corner->transform()->SetLocalScale(Vector3(0.25f));
        auto go = engine::GameObject::Create("DrinkingGlass");
        go->transform()->SetParent(corner->transform(), false);
        auto col = go->AddComponent<engine::BoxCollider>();
        col->SetCenter({0.0f, 4.8f, 0.0f});
        col->SetSize({6.4f, 10.4f, 2.0f});
        auto visual = engine::GameObject::Create("Visual");
        visual->transform()->SetParent(go->transform(), false);
        auto liquidGo = engine::GameObject::Create("Liquid");
        liquidGo->transform()->SetParent(go->transform(), false);
        liquidGo->transform()->SetLocalPosition({0.0f, 1.28f, 0.0f});
        // The two marks stay outside the corner, so their x of -5 and 5 are world units, and they
        // survive when a test destroys the corner.
        auto limitL = engine::GameObject::Create("L"), limitR = engine::GameObject::Create("R");
        limitL->transform()->SetPosition({-5.0f, -3.0f, 0.0f});
        limitR->transform()->SetPosition({5.0f, -3.0f, 0.0f});
        auto bottom = engine::GameObject::Create("StrawBottom");
        bottom->transform()->SetParent(visual->transform(), false);
        bottom->transform()->SetLocalPosition({0.9f, 1.0f, 0.1f});
        auto mid = engine::GameObject::Create("StrawMid");
        mid->transform()->SetParent(bottom->transform(), false);
        mid->transform()->SetLocalPosition({0.3f, 9.2f, 0.0f});
        auto tip = engine::GameObject::Create("StrawTip");
        tip->transform()->SetParent(mid->transform(), false);
        tip->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});

        auto glass = go->AddComponent<DrinkingGlass>();
        glass->liquid = liquidGo->AddComponent<Liquid>();
        glass->visual = visual;
        glass->limitLeft = limitL->transform();
        glass->limitRight = limitR->transform();
        straw = tip->AddComponent<DrinkingStraw>();
        straw->midJoint = mid->transform();
        straw->bottomJoint = bottom->transform();
        straw->space = corner->transform();
        // What the glass does on appearing falls within these two frames, so a caller already
        // finds the reaction counted and the drop under way when Glass() returns.
        Frames(2);
        return glass;
    }

    engine::Ref<B2DWorld> world;
    engine::Ref<FoodController> controller;
    // Parent of the glass, liquid and straw, so destroying it removes all three. Glass() replaces
    // both this and the straw reference; until then they point to destroyed objects.
    engine::Ref<engine::GameObject> corner;
    engine::Ref<DrinkingStraw> straw;
};

TEST_F(TheDrinks, TheGlassShowsOnlyWithADrinkAndDropsInOnceAfterAPour) {
    // The counter is hooked up before the first Glass(), so a reaction to an empty glass would be
    // counted as well.
    int reactions = 0;
    DrinkHooks::Get().ReactToSpawnLiquid = [&](const engine::Ref<engine::Transform>&) { ++reactions; };
    auto glass = Glass(0.0f);
    EXPECT_FALSE(glass->shown);
    EXPECT_FALSE(glass->visual->activeSelf()) << "no glass without a drink";
    EXPECT_FALSE(DrinkHooks::Get().GlassGotDrink());

    // The hose's first water brings it in from 2 above; it falls back onto the table and the eater
    // reacts once.
    glass->liquid->FillWater();
    Frames(1);
    EXPECT_TRUE(glass->shown);
    EXPECT_TRUE(glass->visual->activeSelf());
    EXPECT_EQ(reactions, 1);
    // Heights here are in the corner's units. The glass starts 2 up, and the bound of 1.5 leaves
    // room for what it falls in its first frame.
    EXPECT_GT(glass->transform()->localPosition().y, glass->orgPos.y + 1.5f);
    Frames(120);
    EXPECT_FLOAT_EQ(glass->transform()->localPosition().y, glass->orgPos.y) << "back on the table";
    EXPECT_FALSE(DrinkingGlass::WasUpdated()) << "a pour it has seen does not drop it in again";

    // Back later without a pour: shown where it stood, no drop, no reaction.
    glass->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    // No frame runs between the move to x 4 and this call, so the glass has to record its x while
    // it is being destroyed; the next glass then picks it up from the static.
    engine::Object::DestroyImmediate(corner);
    Frames(1);
    EXPECT_EQ(DrinkingGlass::lastX(), 4.0f);
    glass = Glass(controller->LiquidState.filledPercent);
    EXPECT_TRUE(glass->shown);
    EXPECT_FLOAT_EQ(glass->transform()->localPosition().y, glass->orgPos.y);
    EXPECT_EQ(glass->transform()->localPosition().x, 4.0f) << "its x lasts";
    EXPECT_EQ(reactions, 1);

    // A drink made in a tool meanwhile: it drops in and is reacted to.
    const float fill = controller->LiquidState.filledPercent;
    engine::Object::DestroyImmediate(corner);
    Frames(1);
    // Set while no glass exists, so the old one cannot use up the flag and the new one must find
    // it on appearing.
    Liquid::WasPoured() = true;
    glass = Glass(fill);
    // One reaction came from the hose's water and one from this pour; the return in between added
    // none.
    EXPECT_EQ(reactions, 2);
    EXPECT_GT(glass->gravity, 0.0f) << "it fell in from above (a unit a frame) and bounced";
}

TEST_F(TheDrinks, TheGlassSlidesWithinItsLimitsNeverBelowTheTableAndFallsBackWhenLetGo) {
    auto glass = Glass(0.5f);
    // Both points are taken in world space, so the gap stays the same when glass and straw move or
    // tilt together and changes as soon as one lags behind.
    auto strawToGlass = [&] { return glm::length(straw->bottomJoint->position() - glass->transform()->position()); };
    const float restGap = strawToGlass();
    const Vector3 grip = glass->transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
    auto finger = Press(grip);
    Frames(2);
    ASSERT_TRUE(glass->GotTouch());
    EXPECT_FALSE(glass->GotDrink() == false) << "held with a drink: offered to the eater";
    const struct {
        Vector3 to;
    } moves[] = {{{20.0f, -3.0f, 0.0f}}, {{-20.0f, -3.0f, 0.0f}}, {{0.0f, -9.0f, 0.0f}}, {{1.0f, 2.0f, 0.0f}}};
    // The moves go past the right limit, past the left one, below the table and then up. The lift
    // has to stay last, because the checks after the loop expect the glass still in the air.
    for (const auto& m : moves) {
        SCOPED_TRACE(m.to.x);
        MoveTo(*finger, m.to);
        Frames(60);
        const Vector3 p = glass->transform()->localPosition();
        // The height gets no tolerance, unlike x: even a tiny dip below the table fails.
        EXPECT_GE(p.y, glass->orgPos.y) << "never below the table";
        EXPECT_GE(p.x, glass->minX - 1e-4f);
        EXPECT_LE(p.x, glass->maxX + 1e-4f);
        EXPECT_NEAR(strawToGlass(), restGap, 1e-3f) << "the straw goes with the glass";
        EXPECT_LT(glm::length(straw->midJoint->position() - straw->bottomJoint->position()), 4.0f) << "and bends in it";
    }
    // The marks at -5 and 5 become -20 and 20 in the corner's units, so the limits are -18 and 18,
    // which is 4.5 in the world.
    EXPECT_NEAR(glass->minX, -5.0f / 0.25f + 2.0f, 1e-3f) << "2 units inside the left mark";
    EXPECT_NEAR(glass->maxX, 5.0f / 0.25f - 2.0f, 1e-3f);
    EXPECT_GT(glass->transform()->localPosition().y, glass->orgPos.y + 5.0f) << "lifted";
    finger->State = STTouchState::Release;
    Frames(120);
    EXPECT_FALSE(glass->GotTouch());
    EXPECT_FLOAT_EQ(glass->transform()->localPosition().y, glass->orgPos.y) << "fallen back";
    EXPECT_NEAR(glass->transform()->localEulerAngles().z, 0.0f, 0.5f) << "upright on the table";
}

TEST_F(TheDrinks, ASipThroughTheStrawLastsAtMost12SecondsThenTheStrawMustLeaveTheMouth) {
    // A full sip takes about 0.475, so 0.9 is enough that the time limit ends it and not an empty
    // glass.
    auto glass = Glass(0.9f);
    int asked = 0;
    // The mouth set below is worked out from the straw's joint at each call, so it follows the
    // straw and the sip cannot end by drifting out of reach.
    auto& hooks = DrinkHooks::Get();
    // The mouth right at the straw's bend, and an eater that always drinks.
    hooks.MouthCenter = [&] { return straw->midJoint->position() + Vector3(0.0f, 0.1f, 0.0f); };
    hooks.Drink = [&] { return ++asked, true; };
    auto finger = Press(glass->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
    Frames(1);
    ASSERT_TRUE(glass->GotTouch());
    // Read after one frame of holding, still inside the 0.25 s of reach, so nothing has been drunk
    // yet and the later difference is the whole sip.
    const float before = glass->liquid->state.filledPercent;
    int frames = 0;
    // The cap of 200 frames keeps a sip that never ends from hanging the run; the assertion after
    // the loop then reports it.
    while (!straw->needsToGetOut && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(straw->needsToGetOut) << "the sip ends";
    EXPECT_NEAR(frames, 16 + 72, 2) << "0.25 s in reach, then 1.2 s of drinking";
    // Drained from 0.25 s to 1.2 s of drinking at 0.5 a second.
    EXPECT_NEAR(before - glass->liquid->state.filledPercent, 0.5f * 0.95f, 0.025f);
    EXPECT_FALSE(straw->CanDrink());
    EXPECT_FALSE(hooks.StrawCanDrink()) << "the eater does not open its mouth for it";
    const float after = glass->liquid->state.filledPercent;
    // Half a second, still inside the one-second wait. The 40 frames further down bring it to 70,
    // just past the 60 that make a second.
    Frames(30);
    EXPECT_EQ(glass->liquid->state.filledPercent, after) << "no drink while it must get out";
    Frames(40);
    EXPECT_TRUE(straw->CanDrink()) << "held still, it may drink again after a second";
    // Let go, the straw need not wait.
    finger->State = STTouchState::Release;
    Frames(2);
    EXPECT_TRUE(straw->CanDrink());
}

TEST_F(TheDrinks, TheHosesConeWidensDownwardsItsWaterFillsTheGlassAndItsReleaseRisesInPitch) {
    auto glass = Glass(0.0f);
    auto nozzle = engine::GameObject::Create("Nozzle");
    nozzle->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    nozzle->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f));
    auto spray = engine::GameObject::Create("Spray");
    auto hose = nozzle->AddComponent<Hose>();
    hose->MovementXBounds = 1.0f;
    hose->HighestY = 2.0f;
    hose->LowestY = 0.5f;
    hose->ConeWidth = 1.5f;
    hose->liquid = glass->liquid;
    hose->SprayParticlesTransform = spray->transform();
    int touched = 0, released = 0;
    // Both handlers capture locals of this test and are registered under the fixture's pointer;
    // RemoveHandlers must get the same key at the end.
    hose->AddHandlers(
        this, [&] { ++touched; }, [&] { ++released; });
    Frames(1);
    EXPECT_FALSE(spray->activeSelf());

    const struct {
        float y, left, right;
    } cone[] = {{1.0f, 2.0f, 4.0f}, {0.0f, 1.25f, 4.6f}, {-1.0f, 0.5f, 5.2f}, {-3.0f, 0.5f, 5.2f}, {2.0f, 2.0f, 4.0f}};
    for (const auto& c : cone) {
        float l, r;
        hose->Bounds(c.y, l, r);
        EXPECT_NEAR(l, c.left, 1e-5f) << c.y;
        EXPECT_NEAR(r, c.right, 1e-5f) << c.y;
    }
    const struct {
        float d, pitch;
    } pitches[] = {{0.0f, 0.9f}, {3.0f, 1.0f}, {6.0f, 1.1f}, {12.0f, 1.1f}, {-1.0f, 0.9f}};
    for (const auto& p : pitches) EXPECT_NEAR(Hose::ReleasePitch(p.d), p.pitch, 1e-5f) << p.d;

    const Vector3 start = nozzle->transform()->position();
    // Pressed off the nozzle's centre on purpose, so a nozzle that jumped to the finger would show
    // in the position checks below.
    auto finger = Press({3.3f, 1.3f, 0.0f});
    Frames(1);
    EXPECT_EQ(touched, 1);
    EXPECT_TRUE(spray->activeSelf()) << "it sprays while held";
    EXPECT_EQ(hose->targetX, 3.0f) << "the frame of the grab keeps the old target";
    EXPECT_EQ(nozzle->transform()->position(), start);
    MoveTo(*finger, {-5.0f, -4.0f, 0.0f}); // far down and left
    Frames(60);
    EXPECT_NEAR(hose->targetY, -1.0f, 1e-4f) << "no lower than its lowest";
    EXPECT_NEAR(nozzle->transform()->position().x, 0.5f, 0.05f) << "the cone's left edge at the lowest point";
    EXPECT_TRUE(glass->shown) << "the water brought the glass";
    // The first water gives 0.16 and each frame adds 0.005. The 61 frames are the grab and the 60
    // after it, about 0.465 in all; the tolerance allows four steps.
    EXPECT_NEAR(glass->liquid->state.filledPercent, 0.16f + 0.005f * 61, 0.02f) << "a water step a frame";
    EXPECT_EQ(glass->liquid->state.waterPercent, 1.0f);

    // A frame of no time: logged once, the nozzle taken to its target.
    logs.clear();
    // The flag is static and may still be set from earlier, which would silence the warning
    // counted below.
    Hose::LoggedZeroFrame() = false;
    Frames(1, 0.0);
    // The second empty frame shows that the warning is not repeated. A division by the zero frame
    // time would leave infinity or NaN behind, which the finite checks catch.
    Frames(1, 0.0);
    EXPECT_TRUE(Hose::LoggedZeroFrame());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no time"), 1) << "logged once";
    EXPECT_FLOAT_EQ(nozzle->transform()->position().y, hose->targetY);
    for (const auto& v : {nozzle->transform()->position().x, nozzle->transform()->position().y, hose->waterVolume})
        EXPECT_TRUE(std::isfinite(v));

    finger->State = STTouchState::Release;
    Frames(1);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(spray->activeSelf());
    // From the cone's lowest left point to the rest point is about 3.2, so the expected pitch is
    // 0.9 + 0.2 x 3.2 / 6, about 1.007.
    const float far = glm::length(Vector3(0.5f, -1.0f, 0.0f) - Vector3(3.0f, 1.0f, 0.0f));
    EXPECT_NEAR(hose->lastReleasePitch, Hose::ReleasePitch(far), 0.02f);
    const float fill = glass->liquid->state.filledPercent;
    Frames(30);
    EXPECT_EQ(glass->liquid->state.filledPercent, fill) << "no water once let go";
    EXPECT_LT(glm::length(nozzle->transform()->position() - start), far) << "it springs back";
    Frames(600);
    // The spring is only required to end close to its rest point after ten seconds, not exactly on
    // it.
    EXPECT_LT(glm::length(nozzle->transform()->position() - start), 0.4f) << "and settles near its rest point";
    hose->RemoveHandlers(this);
    EXPECT_TRUE(hose->OnHoseTouched.empty());
}

TEST(DrinkingShadowFade, TheShadowFadesWithItsHeightAndIsGoneAtTheShadowDistance) {
    // The rows fit alpha x (1 - (distance + 4) / shadowDist), never below zero: 0.5 x (1 - 10 /
    // 20) = 0.25 at distance 6, and nothing from 16 on when shadowDist is 20. A shadowDist of zero
    // or a NaN distance must give 0, since a NaN result would fail the comparison.
    const struct {
        float alpha, distance, shadowDist, expected;
    } cases[] = {{0.5f, 0.0f, 20.0f, 0.4f},  {0.5f, 6.0f, 20.0f, 0.25f}, {0.5f, 16.0f, 20.0f, 0.0f},
                 {0.5f, 30.0f, 20.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 0.0f},   {0.5f, NAN, 20.0f, 0.0f},
                 {1.0f, 1.0f, 10.0f, 0.5f}};
    for (const auto& c : cases)
        EXPECT_NEAR(DrinkingShadow::Alpha(c.alpha, c.distance, c.shadowDist), c.expected, 1e-5f)
            << c.distance << " " << c.shadowDist;
}

} // namespace
} // namespace Brasko
