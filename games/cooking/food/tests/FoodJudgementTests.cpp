// An eater's judgement: the score bands (a score on a threshold goes to the higher band; Love with
// one to three spices past their thresholds is SUPER_LOVE), a food of trash only (no score: never
// refused, IGNORE eaten and shown, no NaN), and the drink (plain water NEUTRAL, three juiced kinds
// CONFUSED, four SPIT_OUT, six FAINT, the juiced score thinned by water, trash juice left out). The
// drink state's spices: the salt and other steps, the full mark once, and its over-spice order.
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/FoodJudgement.h"
#include "games/cooking/food/LiquidState.h"

#include "engine/core/ScriptableObject.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Brasko {
namespace {

using Judgement = engine::testing::EngineFixture;

// Two triangles share the diagonal from corner 0 to corner 2. The same unit square serves as
// display mesh and as hull.
engine::Ref<engine::Mesh> SquareOfFoodJudgement() {
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// The trash flag follows the type, so a TRASH kind built here is a trash object as well. The list
// of trash kinds is taken by value and moved into the blueprint.
engine::Ref<FoodBlueprint> KindOfFoodJudgement(FoodType type, std::vector<engine::Ref<FoodBlueprint>> trash = {}) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->TrashObject = type == FoodType::TRASH;
    b->SetDisplayMesh(SquareOfFoodJudgement());
    b->SetHullMesh(SquareOfFoodJudgement());
    b->SetTrashBlueprints(std::move(trash));
    return b;
}

// Numbers its foods from the list's size, so the first gets 1, and numbering starts at 1 again
// after the list is cleared. The destructor releases the trees still listed, because the links
// between pieces hold those pieces.
struct Foods {
    std::vector<std::shared_ptr<FoodInstance>> list;
    std::shared_ptr<FoodInstance> Add(engine::Ref<FoodBlueprint> b) {
        list.push_back(FoodInstance::Create(std::move(b), static_cast<int>(list.size()) + 1, true));
        return list.back();
    }
    ~Foods() {
        for (auto& f : list) f->ReleaseTree();
    }
};

TEST_F(Judgement, ScoresFallIntoTheirBandsWithTheThresholdInTheHigherOne) {
    // The spice count matters only inside the Love band: 2.0 with three spices is SUPER_LOVE and
    // with four falls back to LOVE, while 1.99 with two stays LIKE. Below Hate there is no band
    // left, so -2.01 gives IGNORE.
    CharacterFoodEvaluation t; // Love 2, Like 1, Neutral 0, Dislike -1, Hate -2
    const struct {
        float score;
        int spices;
        FoodValue value;
    } cases[] = {{2.0f, 0, FoodValue::LOVE},       {2.0f, 2, FoodValue::SUPER_LOVE}, {5.0f, 1, FoodValue::SUPER_LOVE},
                 {2.0f, 3, FoodValue::SUPER_LOVE}, {2.0f, 4, FoodValue::LOVE},       {1.99f, 2, FoodValue::LIKE},
                 {1.0f, 0, FoodValue::LIKE},       {0.0f, 0, FoodValue::NEUTRAL},    {-1.0f, 0, FoodValue::DISLIKE},
                 {-2.0f, 0, FoodValue::HATE},      {-2.01f, 0, FoodValue::IGNORE}};
    for (const auto& c : cases)
        EXPECT_EQ(FoodJudgement::EvaluateScore(t, c.score, c.spices), c.value) << c.score << " " << c.spices;
    EXPECT_EQ(FoodJudgement::EvaluateScore(t, std::nullopt, 2), FoodValue::IGNORE) << "no score";
    // NaN compares false with each threshold. It has to end as IGNORE, like a missing score, and
    // not land in a band by accident.
    EXPECT_EQ(FoodJudgement::EvaluateScore(t, std::nanf(""), 0), FoodValue::IGNORE);
}

TEST_F(Judgement, AFoodOfTrashOnlyHasNoScoreIsNeverRefusedAndIsIgnoredEatenOrShown) {
    Foods foods;
    // Root and attached piece are both trash, so no piece of the tree is left to give a score.
    auto bones = foods.Add(KindOfFoodJudgement(FoodType::TRASH, {KindOfFoodJudgement(FoodType::TRASH)}));
    CharacterFoodEvaluation t;
    EXPECT_FALSE(bones->RootEvaluateFood(t, true).has_value()) << "no score, and no NaN made";
    EXPECT_FALSE(FoodJudgement::WillIgnoreFood(*bones, t)) << "held to the mouth, it is not turned away from";
    EXPECT_EQ(FoodJudgement::EvaluateFood(*bones, t, true), FoodValue::IGNORE) << "eaten: no taste reaction";
    EXPECT_EQ(FoodJudgement::EvaluateFood(*bones, t, false), FoodValue::IGNORE) << "shown: the dislike reaction";
    // A food well below Hate is turned away from; an over-spiced one answers its spice first.
    t.Carrot = -5.0f;
    auto carrot = foods.Add(KindOfFoodJudgement(FoodType::CARROT));
    EXPECT_TRUE(FoodJudgement::WillIgnoreFood(*carrot, t));
    // Twenty steps of pepper take the carrot over its spice limit. Its score of -5 alone would
    // mean IGNORE, so PEPPERY shows that the spice is looked at before the score.
    for (int i = 0; i < 20; ++i) carrot->RootAddSpiceTaste(SpiceTaste::PEPPER, 1.0f);
    EXPECT_EQ(FoodJudgement::EvaluateFood(*carrot, t, true), FoodValue::PEPPERY);
}

TEST_F(Judgement, TheDrinkIsJudgedByItsJuicedFoodsThinnedByWater) {
    CharacterFoodEvaluation t;
    t.Pear = 4.0f;
    t.Peach = 4.0f;
    t.Orange = -2.0f;
    LiquidState water;
    water.empty = false;
    water.filledPercent = 0.5f;
    water.waterPercent = 1.0f;
    Foods juiced;
    EXPECT_EQ(FoodJudgement::EvaluateDrink(water, juiced.list, t), FoodValue::NEUTRAL) << "plain water";
    juiced.Add(KindOfFoodJudgement(FoodType::TRASH));
    EXPECT_EQ(FoodJudgement::EvaluateDrink(water, juiced.list, t), FoodValue::NEUTRAL) << "trash juice has no score";
    LiquidState juice = water;
    juice.waterPercent = 0.5f;
    juiced.list.clear();
    juiced.Add(KindOfFoodJudgement(FoodType::PEAR));
    // The pear's 4 times the juice share 0.5 gives 2.0, exactly on the Love threshold, which
    // belongs to the higher band.
    EXPECT_EQ(FoodJudgement::EvaluateDrink(juice, juiced.list, t), FoodValue::LOVE) << "4 x (1 - 0.5)";
    juice.waterPercent = 0.8f;
    // The result 0.8 is below Like at 1 and above Neutral at 0.
    EXPECT_EQ(FoodJudgement::EvaluateDrink(juice, juiced.list, t), FoodValue::NEUTRAL) << "4 x 0.2";
    juiced.list.clear();
    juiced.Add(KindOfFoodJudgement(FoodType::ORANGE));
    juice.waterPercent = 0.0f;
    // With no water the score stays -9, far below Hate at -2. A food with such a score is turned
    // away from, but a drink stops at HATE.
    t.Orange = -9.0f;
    EXPECT_EQ(FoodJudgement::EvaluateDrink(juice, juiced.list, t), FoodValue::HATE) << "a drink is never ignored";

    // By the number of kinds juiced in: three confuse, four or five are spat out, six faint.
    Foods many;
    const FoodType kinds[] = {FoodType::PEAR,   FoodType::PEACH,      FoodType::ORANGE,
                              FoodType::TOMATO, FoodType::WATERMELON, FoodType::STRAWBERRY};
    const FoodValue expected[] = {FoodValue::NONE,     FoodValue::NONE,     FoodValue::CONFUSED,
                                  FoodValue::SPIT_OUT, FoodValue::SPIT_OUT, FoodValue::FAINT};
    // The list grows by one new kind per round, so n + 1 is both the number of foods and the
    // number of kinds. The juice holds no spices, which leaves the kinds alone to decide. Where
    // the answer is NONE the drink would be judged by its score, so EvaluateDrink is checked only
    // from three kinds on.
    for (int n = 0; n < 6; ++n) {
        many.Add(KindOfFoodJudgement(kinds[n]));
        EXPECT_EQ(juice.EvaluateOverSpice(n + 1), expected[n]) << n + 1 << " kinds";
        if (expected[n] != FoodValue::NONE) {
            EXPECT_EQ(FoodJudgement::EvaluateDrink(juice, many.list, t), expected[n]);
        }
    }
}

TEST_F(Judgement, TheDrinksSpicesStepFillOnceAndDecideItsOverSpice) {
    LiquidState d;
    int fullAt = 0;
    // The loop runs 20 steps past the full mark. A second report of fullness would turn fullAt
    // into -1, so the value 100 proves both the step and that it was reported once.
    for (int i = 1; i <= 120; ++i)
        if (d.AddSpice(SpiceTaste::SALT, 1.0f)) fullAt = fullAt ? -1 : i;
    EXPECT_EQ(fullAt, 100) << "salt fills in 100 steps, and says so once";
    EXPECT_FLOAT_EQ(d.Salty, 1.0f);
    EXPECT_EQ(d.EvaluateOverSpice(0), FoodValue::SALTY);
    d.AddSpice(SpiceTaste::LEMON, -3.0f);
    EXPECT_EQ(d.Sour, 0.0f) << "never below 0";
    // The cast makes a value beyond the seven spices used below. The call must report no full mark
    // for it.
    EXPECT_FALSE(d.AddSpice(static_cast<SpiceTaste>(9), 1.0f));
    LiquidState s;
    for (int i = 0; i < 20; ++i) s.AddSpice(SpiceTaste::SOY, 1.0f);
    EXPECT_EQ(s.EvaluateOverSpice(0), FoodValue::CONFUSED) << "a full soy confuses";
    LiquidState seven;
    // One step of each spice leaves every amount tiny, yet all seven count as present. The number
    // of different spices is enough for FAINT, even though none of them has passed an eater's
    // threshold.
    for (int k = 0; k < 7; ++k) seven.AddSpice(static_cast<SpiceTaste>(k), 1.0f);
    EXPECT_EQ(seven.GetSpiceCount(), 7);
    EXPECT_EQ(seven.EvaluateOverSpice(0), FoodValue::FAINT);
    CharacterFoodEvaluation t;
    EXPECT_EQ(seven.GetSpicesPassedCount(t), 0) << "0.01 and 0.05 are below the 0.5 thresholds";
    seven.Reset();
    EXPECT_TRUE(seven.empty);
    EXPECT_EQ(seven.colorTarget, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(seven.GetSpiceCount(), 0);
}

} // namespace
} // namespace Brasko
