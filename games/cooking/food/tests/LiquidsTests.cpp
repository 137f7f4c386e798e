// The drink and its surface, with the real food controller holding the lasting drink and a real
// Liquid stepped frame by frame: where the surface sits, the first pour and each step after it,
// juice into water and water into juice, the drink's over-spice reactions, spicing, draining and
// the hand-back when a surface goes.
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/Liquids.h"

#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasko {
namespace {

using engine::Color;
using engine::Vector3;

// Each test drives a Liquid over a FoodController and compares its state with numbers worked out
// by hand. A surface starts from controller->LiquidState, works on its own state, and gives that
// state back when it is destroyed, so tests seed or clear the controller before calling Surface()
// and read it again after DestroyImmediate. The juiced foods stay in controller->liquidFood, which
// outlives a surface and feeds the over-spice reaction. Pours and spices change the state at once;
// the surface's height, the blend into water and the draining need Frames() to run.
constexpr Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kStartY = 1.28f;

class ADrink : public GamesKit::testing::Physics2DFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
        world = MakeWorld(true);
        controller = engine::GameObject::Create("food controller")->AddComponent<FoodController>();
        // Start is called by hand so that the controller is ready before a test makes its first
        // surface, without a frame being stepped.
        controller->Start();
    }
    // A surface on a new object, started over the lasting drink.
    engine::Ref<Liquid> Surface() {
        auto go = engine::GameObject::Create("Liquid");
        go->transform()->SetLocalPosition({0.0f, kStartY, 0.0f});
        auto l = go->AddComponent<Liquid>();
        l->WaterColor = {0.6f, 0.8f, 1.0f, 0.5f};
        // This frame lets the component start and take its level from the controller, so a test
        // must set LiquidState before calling Surface(). The height given to the transform above
        // is the start height that SurfaceY works from.
        Frames(1);
        return l;
    }
    // Juice(n) appends n + 1 foods for n above 0, because the first kind goes in twice: Juice(3)
    // leaves four entries of three kinds. Juice(0) adds nothing. The list is not cleared first, so
    // repeated calls add up.
    void Juice(int kinds) {
        for (int i = 0; i < kinds; ++i) {
            auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
            b->Type = static_cast<FoodType>(i);
            controller->liquidFood.push_back(controller->CreateFoodInstance(b));
            if (i == 0) controller->liquidFood.push_back(controller->CreateFoodInstance(b)); // same kind twice
        }
    }

    engine::Ref<B2DWorld> world;
    engine::Ref<FoodController> controller;
};

TEST_F(ADrink, TheSurfaceSitsAtItsStartLessThePaddingPlusTheFillTimesTheFullRise) {
    for (float fill : {0.0f, 0.16f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(fill);
        // For fill 0.5 this is 1.28 - 0.48 + 4.0523 = 4.8523; for fill 0 it is 0.8, the empty
        // height.
        EXPECT_NEAR(Liquid::SurfaceY(kStartY, fill), kStartY - 0.48f + fill * 8.104663f, 1e-5f);
        // A surface starting over a drink is put at its level at once.
        controller->LiquidState = {};
        controller->LiquidState.empty = fill == 0.0f;
        controller->LiquidState.filledPercent = fill;
        controller->LiquidState.waterPercent = 1.0f;
        auto l = Surface();
        EXPECT_NEAR(l->transform()->localPosition().y, kStartY - 0.48f + fill * 8.104663f, 1e-4f);
        EXPECT_EQ(l->SurfaceShown(), fill > 0.0f) << "drawn only above its empty height";
        ASSERT_TRUE(l->SurfaceMesh());
        EXPECT_TRUE(l->SurfaceMesh()->isDynamic()) << "its vertices are rewritten every frame";
        // Destroyed inside the loop so that one surface lives at a time; what it hands back is
        // wiped by the reset in the next pass.
        engine::Object::DestroyImmediate(l->gameObject());
    }
    EXPECT_NEAR(Liquid::SurfaceY(0.0f, NAN), -0.48f, 1e-6f) << "a broken fill reads empty";
    // The hit box follows the view: centred at the middle, 7.5 inward at either edge.
    const struct { float v, x; } boxes[] = {{0.5f, 1.0f}, {0.0f, 8.5f}, {1.0f, -6.5f}, {0.75f, -2.75f}, {NAN, 1.0f}};
    // The expected centres follow x + (0.5 - v) * 15: for v 0.75 that is 1 - 3.75 = -2.75. A NaN
    // view counts as the middle and leaves the centre at 1.
    for (const auto& b : boxes) EXPECT_NEAR(LiquidCollider::CentreX(1.0f, b.v), b.x, 1e-5f) << b.v;
}

TEST_F(ADrink, TheFirstPourFillsTo016AndEachStepAfterAddsAHalfPercent) {
    // The expected fill is 0.16 plus 0.005 for each pour, the first included: 10 pours give 0.16 +
    // 0.05 = 0.21, while 200 would give 1.16 and stop at 1.
    const struct {
        bool water;
        int pours;
        float fill, waterShare;
    } cases[] = {
        {false, 1, 0.165f, 0.0f},                           // juice: 0.16, then the step's 0.005
        {false, 3, 0.175f, 0.0f}, {true, 1, 0.165f, 1.0f},  // water: all water
        {true, 10, 0.21f, 1.0f},  {false, 200, 1.0f, 0.0f}, // full stays full
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.water ? "water " : "juice ") << c.pours);
        // Without this reset the new surface would start from the fill that the previous case
        // handed back.
        controller->LiquidState = {};
        auto l = Surface();
        for (int i = 0; i < c.pours; ++i) c.water ? l->FillWater() : l->Fill(kOrange);
        EXPECT_NEAR(l->state.filledPercent, c.fill, 1e-4f);
        EXPECT_NEAR(l->state.waterPercent, c.waterShare, 1e-6f);
        EXPECT_FALSE(l->state.empty);
        EXPECT_TRUE(Liquid::WasPoured()) << "the table's glass will drop in";
        // No frame has run since the pour, so this shows that the first colour is set at once and
        // not blended in.
        if (c.pours == 1) {
            EXPECT_EQ(l->currentColor, c.water ? l->WaterColor : kOrange) << "the first pour's colour";
        }
        // The fill changes with the pour but the height catches up over frames, here a second and
        // a half. The smallest fill in the table, 0.165, is above the 0.16 under which the drink
        // would drain away meanwhile.
        Frames(90);
        EXPECT_NEAR(l->transform()->localPosition().y, Liquid::SurfaceY(kStartY, c.fill), 0.01f)
            << "the surface follows";
        engine::Object::DestroyImmediate(l->gameObject());
        EXPECT_NEAR(controller->LiquidState.filledPercent, c.fill, 1e-4f) << "handed back when it goes";
    }
}

TEST_F(ADrink, JuiceIntoPlainWaterTakesItsColourWithinHalfASecondAndWaterNeverChangesTheColour) {
    auto l = Surface();
    // The glass is half full of water first, so the juice has to replace an existing colour
    // instead of being the first pour.
    l->FillWaterTo(0.5f);
    l->Fill(kRed);
    Frames(30); // half a second
    EXPECT_FALSE(l->forceColorActive);
    EXPECT_NEAR(l->currentColor.r, 1.0f, 0.02f);
    EXPECT_NEAR(l->currentColor.g, 0.0f, 0.02f);
    EXPECT_NEAR(l->currentColor.b, 0.0f, 0.02f);

    // Water poured into a juice: the colour stays, its alpha is shown by the water share, and more
    // than half water forgets the juiced foods.
    controller->LiquidState = {};
    auto juice = Surface();
    Juice(3);
    juice->Fill(kOrange);
    // Taken after the juice is poured, so a difference seen in the loop can only come from the
    // water.
    const Color before = juice->currentColor;
    int steps = 0;
    // Juice(3) left four entries, and the loop runs until the list changes. The limit of 400 steps
    // ends it if the foods are never forgotten.
    while (controller->liquidFood.size() == 3u + 1u && steps < 400) {
        juice->FillWater();
        ++steps;
        EXPECT_EQ(juice->currentColor, before);
    }
    EXPECT_TRUE(controller->liquidFood.empty());
    // 125 steps of 0.004 make exactly half, and the foods go only above half, so rounding decides
    // whether one more step is needed; hence the tolerance of 1.
    EXPECT_NEAR(steps, 125, 1) << "0.004 a step: above half after about 125";
    // Three kinds alone would give CONFUSED, so NONE also proves that the reaction no longer sees
    // the juiced foods.
    EXPECT_EQ(juice->state.EvaluateOverSpice(), FoodValue::NONE) << "plain water to the taste";
    EXPECT_LT(juice->ShownColor().a, before.a) << "the water's alpha shows";
}

TEST_F(ADrink, TheDrinksOverSpiceReactionComesFromItsJuicedFoodsAndItsSpices) {
    using S = Liquid::LiquidState;
    // The last seven numbers of a state are spice levels, beginning with salt, pepper, hot and
    // sour. A level is full at 1, so 0.99 hot beside 1 sour gives SOUR. Three full levels confuse;
    // with two full, the earlier one names the reaction, as in {1, 1, 0.5} giving SALTY. All seven
    // present make the eater faint even at 0.1 each. Foods count by kind: two kinds are three
    // entries here and still give NONE.
    const struct {
        int kinds;
        S state;
        FoodValue value;
    } cases[] = {
        {0, S{}, FoodValue::NONE},
        {2, S{}, FoodValue::NONE},
        {3, S{}, FoodValue::CONFUSED},
        {4, S{}, FoodValue::SPIT_OUT},
        {5, S{}, FoodValue::SPIT_OUT},
        {6, S{}, FoodValue::FAINT},
        {0, S{false, {}, 1, 0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, FoodValue::FAINT},
        {0, S{false, {}, 1, 0, 1, 1, 1, 0, 0, 0, 0}, FoodValue::CONFUSED},
        {0, S{false, {}, 1, 0, 1, 1, 0.5f, 0, 0, 0, 0}, FoodValue::SALTY},
        {0, S{false, {}, 1, 0, 0, 0, 0, 0, 1, 0, 0}, FoodValue::CONFUSED},
        {0, S{false, {}, 1, 0, 0.5f, 1, 1, 0, 0, 0, 0}, FoodValue::PEPPERY},
        {0, S{false, {}, 1, 0, 0, 0, 0.99f, 1, 0, 0, 0}, FoodValue::SOUR},
        {0, S{false, {}, 1, 0, 0, 0, 1, 0, 0, 0, 0}, FoodValue::HOT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds << " kinds, " << c.state.GetSpiceCount() << " spices");
        // The states in the table are plain values with no surface behind them; their foods come
        // from the controller's list, which must be emptied because Juice appends.
        controller->ClearLiquidFood();
        Juice(c.kinds);
        EXPECT_EQ(c.state.EvaluateOverSpice(), c.value);
    }
    CharacterFoodEvaluation table;
    table.SaltThreshold = 0.3f;
    table.DressingThreshold = 1.0f;
    // Salt 0.3 equals its threshold and counts, so the comparison includes the threshold itself.
    // The levels 0.2 and 0.9 must not count, and no level reaches 1, so none is full.
    const S spiced{false, {}, 1, 0, 0.3f, 0.6f, 0.2f, 0, 0, 0, 0.9f};
    EXPECT_EQ(spiced.GetSpicesPassedCount(table), 2) << "salt at its threshold and pepper above";
    EXPECT_EQ(spiced.GetSpiceFullCount(), 0);
    S reset = spiced;
    reset.Reset();
    EXPECT_TRUE(reset.empty);
    EXPECT_EQ(reset.colorTarget, (Color{1, 1, 1, 1}));
    EXPECT_EQ(reset.GetSpiceCount(), 0);
}

TEST_F(ADrink, ShakersSpiceTheDrinkByFiveStepsAndTheEaterReactsOnceWhenALevelFills) {
    std::vector<SpiceTaste> reactions;
    // The hook takes the eater's place and records each reaction, so the loop below can check the
    // count after each shake.
    Liquid::hooks().reactToOverSpice = [&](SpiceTaste t, engine::Transform&) { reactions.push_back(t); };
    auto l = Surface();
    l->AddSpiceTaste(SpiceTaste::PEPPER, 5.0f);
    EXPECT_EQ(l->state.Peppery, 0.0f) << "an empty glass takes no spice";
    l->Fill(kOrange);
    Juice(1);
    const float foodPepper = controller->liquidFood[0]->Peppery;
    // At multiplier 5 a shake adds 0.25 pepper and 0.05 salt. Pepper reaches 1 on the fourth shake
    // and is held there, while salt is only 0.3 after six, so the single reaction belongs to
    // pepper.
    for (int i = 1; i <= 6; ++i) {
        l->AddSpiceTaste(SpiceTaste::PEPPER, 5.0f);
        l->AddSpiceTaste(SpiceTaste::SALT, 5.0f);
        EXPECT_NEAR(l->state.Peppery, std::min(1.0f, 0.25f * i), 1e-5f);
        EXPECT_NEAR(l->state.Salty, 0.05f * i, 1e-5f);
        EXPECT_EQ(reactions.size(), i >= 4 ? 1u : 0u) << "the fourth fills it; later ones do not react again";
        EXPECT_EQ(controller->LiquidState.Peppery, l->state.Peppery) << "written back at once";
    }
    EXPECT_GT(controller->liquidFood[0]->Peppery, foodPepper) << "the juiced food is spiced too";
    l->AddSpiceTaste(SpiceTaste::SALT, -100.0f);
    EXPECT_EQ(l->state.Salty, 0.0f) << "a negative multiplier only lowers to 0";
    // A NaN multiplier must leave the level as it was; a stored NaN would make later threshold
    // comparisons false.
    l->AddSpiceTaste(SpiceTaste::SOY, NAN);
    EXPECT_EQ(l->state.Soy, 0.0f);
}

TEST_F(ADrink, ALittleDrinkDrainsAwayAndOneLeftNearlyEmptyDrainsWhenShownAgain) {
    auto l = Surface();
    Juice(2);
    l->Fill(kOrange);
    l->AddSpiceTaste(SpiceTaste::LEMON, 5.0f);
    // 0.165 is above 0.16: it stays; drunk below it, it drains at 0.5 a second to empty at 0.06.
    Frames(10);
    EXPECT_NEAR(l->state.filledPercent, 0.165f, 1e-5f);
    // Written straight into the state to stand for drinking, just under the 0.16 limit, so the
    // next frames start the drain.
    l->state.filledPercent = 0.155f;
    // 0.19 s is 11.4 frames at 60 a second, so 13 frames pass the end of the drain with a little
    // room.
    Frames(13); // (0.155 - 0.06) / 0.5 = 0.19 s
    EXPECT_TRUE(l->state.empty);
    EXPECT_EQ(l->state.filledPercent, 0.0f);
    EXPECT_EQ(l->state.Sour, 0.0f);
    EXPECT_EQ(l->state.colorTarget, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(controller->liquidFood.empty());
    EXPECT_TRUE(l->emptyingFlag);

    // A surface going with its drink between 0 and 0.06 leaves 0.06, which the next one drains.
    l->state.filledPercent = 0.01f;
    // No frame runs after the fill is set to 0.01, so the hand-back itself has to raise it to
    // 0.06.
    engine::Object::DestroyImmediate(l->gameObject());
    EXPECT_NEAR(controller->LiquidState.filledPercent, Liquid::MinimumEmptyPercent, 1e-6f);
    auto next = Surface();
    // The new surface starts at 0.06, already the level where draining ends, so a couple of frames
    // are enough to empty it.
    Frames(2);
    EXPECT_EQ(next->state.filledPercent, 0.0f);
    EXPECT_TRUE(next->state.empty);
}

} // namespace
} // namespace Brasko
