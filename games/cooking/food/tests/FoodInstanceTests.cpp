// Pieces of food: trees built with trash parts, counting against scoring, cooking rules, spice
// steps and the eater's over-spice call, the over-spice order, taste with raw values, juice and
// cut-face colours (none for a tree of trash), relays through free points, and spawn-area fits.
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodInstance.h"

#include "engine/core/ScriptableObject.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Brasko {
namespace {

using FoodPieces = engine::testing::EngineFixture;

// A unit square as two triangles.
engine::Ref<engine::Mesh> Square() {
    // Unit sides keep the expected numbers simple: the area is 1, there are six indices, and a
    // copy raised by 2 reaches y = 3.
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// Builds a blueprint in memory with the same square for display and hull. The trash parts are
// handed over as objects, so no content lookup is involved.
engine::Ref<FoodBlueprint> KindOfFoodInstance(FoodType type, bool trashObject = false,
                                              std::vector<engine::Ref<FoodBlueprint>> trash = {}) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->TrashObject = trashObject;
    b->SetDisplayMesh(Square());
    b->SetHullMesh(Square());
    b->SetTrashBlueprints(std::move(trash));
    return b;
}

// Releases the whole tree when the scope ends, also when a failed ASSERT returns early. Do not
// copy a Tree: both copies would release the same root.
struct Tree {
    std::shared_ptr<FoodInstance> root;
    ~Tree() {
        if (root) root->ReleaseTree();
    }
};

// Parts are attached in the order of the blueprint's list, so point 0 leads to the stalk and point
// 1 to the peel. Each part must know the root, carry the root's origin id of 7 and be reachable
// from it.
TEST_F(FoodPieces, AFoodWithTwoTrashPartsIsATreeOfThreeThatCountsOne) {
    auto stalk = KindOfFoodInstance(FoodType::TRASH, true);
    stalk->TrashOriginOffset = {0.0f, 2.0f, 0.0f};
    auto peel = KindOfFoodInstance(FoodType::TRASH, true);
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::CARROT, false, {stalk, peel}), 7, true)};
    ASSERT_EQ(t.root->AttachmentPoints.size(), 2u);
    for (const auto& p : t.root->AttachmentPoints) {
        ASSERT_FALSE(p->IsFree());
        EXPECT_TRUE(p->CombineRender);
        EXPECT_TRUE(p->connectedPoint->CombineRender);
        FoodInstance* part = p->farInstance();
        EXPECT_EQ(part->rootFoodInstance, t.root.get());
        EXPECT_EQ(part->OriginInstanceID, 7);
        EXPECT_TRUE(t.root->CanReachFoodInstance(part, nullptr));
    }
    FoodInstance* top = t.root->AttachmentPoints[0]->farInstance();
    // Index 3 of the matrix holds the translation, so the stalk's offset of 2 in y must appear
    // there.
    EXPECT_EQ(top->objectTransform[3], engine::Vector4(0.0f, 2.0f, 0.0f, 1.0f));
    // The two trash parts are left out, which leaves the carrot alone. Asked from the stalk, the
    // count is the stalk itself plus the carrot, and the peel is still left out.
    EXPECT_EQ(t.root->RootCountInstances(), 1);
    // Counting from a trash part counts the part it is called on.
    EXPECT_EQ(top->RootCountInstances(), 2);
    // The stalk sits above the carrot: the tree's bounds reach from 0 to 3 in y.
    EXPECT_FLOAT_EQ(t.root->rootAABBSize.y, 3.0f);
    EXPECT_FLOAT_EQ(t.root->HullArea, 1.0f);
    EXPECT_EQ(t.root->HullTriangles.size(), 6u);
    ASSERT_TRUE(t.root->DisplayMesh);
    EXPECT_EQ(t.root->DisplayMesh->colors32()[0], FoodInstance::OrgColor);
}

// The count goes by the TrashObject flag, the score by the kind. The pit is a trash object of kind
// PEACH, so it is tasted even though it is not counted.
TEST_F(FoodPieces, ATrashPartOfAFoodKindIsScoredButNotCounted) {
    auto pit = KindOfFoodInstance(FoodType::PEACH, true);
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::PEACH, false, {pit}), 1, true)};
    auto table = engine::ScriptableObject::CreateInstance<CharacterFoodEvaluation>();
    table->Peach = 2.0f;
    t.root->AttachmentPoints[0]->farInstance()->Sliced = true;
    table->Sliced = 1.0f;
    EXPECT_EQ(t.root->RootCountInstances(), 1);
    // The peach scores 2 and the cut pit 2 + 1 = 3, and the mean is 2.5. Dividing by the count of
    // 1 would give 5, so the score needs its own divisor.
    EXPECT_EQ(t.root->RootEvaluateFood(*table, false), 2.5f);
}

// No score is an empty optional, not 0, because 0 is a real, neutral score. A piece made without a
// blueprint must also answer empty.
TEST_F(FoodPieces, ATreeOfNothingButTrashHasNoScoreAndNoJuiceColour) {
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::TRASH, false, {KindOfFoodInstance(FoodType::TRASH, true)}),
                                1, true)};
    auto table = engine::ScriptableObject::CreateInstance<CharacterFoodEvaluation>();
    EXPECT_FALSE(t.root->RootEvaluateFood(*table, true).has_value());
    EXPECT_FALSE(t.root->RootGetLiquidColor().has_value());
    Tree none{FoodInstance::Create(nullptr, 2, true)};
    EXPECT_FALSE(none.root->RootEvaluateFood(*table, false).has_value());
}

TEST_F(FoodPieces, JuiceIsTheMeanColourWithItsAlphaKeptInRange) {
    auto orange = KindOfFoodInstance(FoodType::ORANGE);
    orange->LiquidColor = {1.0f, 0.5f, 0.0f, 1.0f};
    auto tomato = KindOfFoodInstance(FoodType::TOMATO);
    tomato->LiquidColor = {1.0f, 0.0f, 0.0f, 0.5f};
    tomato->UseComplexLiquid = true;
    tomato->LiquidFryedColor = {0.0f, 0.0f, 1.0f, 0.5f};
    Tree one{FoodInstance::Create(orange, 1, true)};
    const auto c = one.root->RootGetLiquidColor();
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // This orange comes from a new blueprint, not the one above, so it brings the default cyan (0,
    // 1, 1). Averaged with the tomato's (0, 0, 1) it gives (0, 0.5, 1).
    Tree two{FoodInstance::Create(KindOfFoodInstance(FoodType::ORANGE, false, {tomato}), 1, true)};
    // With UseComplexLiquid on, a frying level of 0.3 is enough for the tomato to give its fried
    // colour in place of the red.
    two.root->AttachmentPoints[0]->farInstance()->Fryed = 0.3f;
    const auto mix = two.root->RootGetLiquidColor();
    ASSERT_TRUE(mix);
    // The orange's cyan and the fried tomato's blue.
    EXPECT_EQ(*mix, engine::Color(0.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(mix->a, 1.0f); // (1 + 1 + 0.5) / 2 held at 1
}

// The ties fix the order of precedence: deep frying wins over all, then boiling over frying, then
// frying over baking. With every level at 0 the raw slice colour shows.
TEST_F(FoodPieces, TheCutFaceFollowsTheStrongestCookingState) {
    auto b = KindOfFoodInstance(FoodType::POTATO);
    b->UseComplexSlice = true;
    b->SliceColor = {0.1f, 0.1f, 0.1f, 1.0f};
    struct Case {
        float boiled, fryed, baked, deep;
        engine::Color expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, b->SliceColor},
        {0.5f, 0.5f, 0.5f, 0.5f, b->SliceDeepFryedColor},
        {0.5f, 0.5f, 0.2f, 0.0f, b->SliceBoiledColor},
        {0.1f, 0.5f, 0.5f, 0.0f, b->SliceFryedColor},
        {0.1f, 0.2f, 0.5f, 0.0f, b->SliceBakedColor},
    };
    Tree t{FoodInstance::Create(b, 1, true)};
    for (const Case& c : cases) {
        t.root->Boiled = c.boiled, t.root->Fryed = c.fryed, t.root->Baked = c.baked, t.root->DeepFryed = c.deep;
        EXPECT_EQ(t.root->GetSliceColor(), c.expected);
    }
    // The last row's levels are still set, yet the juice colour is returned: without
    // UseComplexSlice cooking has no say. The blueprint is changed after the piece was made, so
    // the piece must read it live.
    b->UseComplexSlice = false;
    EXPECT_EQ(t.root->GetSliceColor(), b->LiquidColor);
}

// The steps build on one another, each starting from the levels the last one left, so their order
// matters. The meat carries a bone to show that effects reach the linked pieces.
TEST_F(FoodPieces, CookingRulesClearAndLowerTheOtherLevels) {
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::MEAT, false, {KindOfFoodInstance(FoodType::TRASH, true)}),
                                1, true)};
    FoodInstance& p = *t.root;
    FoodInstance& bone = *p.AttachmentPoints[0]->farInstance();
    p.RootApplyToolEffect(0.4f, ToolEffect::BAKEING, 0.1f);
    // While frying is below 1 it leaves the other level alone, so Baked keeps its 0.4.
    p.RootApplyToolEffect(0.7f, ToolEffect::FRYING, 0.1f);
    EXPECT_FLOAT_EQ(p.Fryed, 0.7f);
    EXPECT_FLOAT_EQ(p.Baked, 0.4f);
    // 0.7 + 0.5 is held at 1, and reaching full frying clears the baking.
    p.RootApplyToolEffect(0.5f, ToolEffect::FRYING, 0.1f);
    EXPECT_EQ(p.Fryed, 1.0f);
    EXPECT_EQ(p.Baked, 0.0f);
    EXPECT_EQ(bone.Baked, 0.0f); // the whole tree cooks
    // The same rule the other way round: full baking clears the frying and becomes the primary
    // effect.
    p.RootApplyToolEffect(1.0f, ToolEffect::BAKEING, 0.1f);
    EXPECT_EQ(p.Fryed, 0.0f);
    EXPECT_EQ(p.PrimaryEffect, ToolEffect::BAKEING);
    // Heat is reset so that the next step shows the rise alone: one boiling call adds its third
    // argument, 0.25.
    p.Heat = 0.0f;
    p.RootApplyToolEffect(0.2f, ToolEffect::BOILING, 0.25f);
    EXPECT_FLOAT_EQ(p.Heat, 0.25f);
    // Deep frying lowers the boiling by its own amount and sets the heat to full, where adding 0.1
    // would give only 0.35.
    p.RootApplyToolEffect(0.3f, ToolEffect::DEEP_FRYING, 0.1f);
    EXPECT_EQ(p.Boiled, 0.0f); // 0.2 − 0.3, not below 0
    EXPECT_FLOAT_EQ(p.DeepFryed, 0.3f);
    EXPECT_EQ(p.Heat, 1.0f);
    // A NaN amount must be ignored; once added, it would stay in the level for good.
    p.RootApplyToolEffect(std::nanf(""), ToolEffect::FRYING, 0.1f);
    EXPECT_EQ(p.Fryed, 0.0f);
    // Cooling: the piece at its own rate, every piece beyond a link at 0.2.
    p.RootCoolDown(2.0f, 0.25f);
    // The piece loses 2 × 0.25 = 0.5, while the bone loses 0.2 × 0.25 = 0.05 from the full heat
    // that deep frying gave it.
    EXPECT_FLOAT_EQ(p.Heat, 0.5f);
    EXPECT_FLOAT_EQ(bone.Heat, 0.95f);
}

// One call at strength 1 adds a hundredth of the range for salt and a twentieth for the others.
// The listener is told when a piece becomes full, once for each piece in the tree.
TEST_F(FoodPieces, SaltFillsAfterAHundredStepsOtherSpicesAfterTwentyAndTheEaterHearsOncePerPiece) {
    std::vector<std::pair<SpiceTaste, FoodInstance*>> heard;
    FoodInstance::SetOverSpiceListener([&](SpiceTaste s, FoodInstance& p) { heard.emplace_back(s, &p); });
    for (int s = 0; s < kSpiceCount; ++s) {
        const auto spice = static_cast<SpiceTaste>(s);
        SCOPED_TRACE(ToString(spice));
        Tree t{FoodInstance::Create(
            KindOfFoodInstance(FoodType::FISH, false, {KindOfFoodInstance(FoodType::TRASH, true)}), 1, true)};
        // The listener is set for the class, not for a piece, so one list serves every round and
        // must be emptied for each spice.
        heard.clear();
        const int steps = spice == SpiceTaste::SALT ? 100 : 20;
        for (int i = 0; i < steps - 1; ++i) t.root->RootAddSpiceTaste(spice, 1.0f);
        // One step short of full, the level must still be under 1 and nobody may have been told.
        EXPECT_LT(t.root->SpiceLevelOf(spice), 1.0f);
        EXPECT_TRUE(heard.empty());
        t.root->RootAddSpiceTaste(spice, 1.0f);
        // The comparison is exact: many small float steps must still end on 1, not just under it.
        EXPECT_EQ(t.root->SpiceLevelOf(spice), 1.0f);
        ASSERT_EQ(heard.size(), 2u); // the fish and its bone
        EXPECT_EQ(heard[0].first, spice);
        // Spicing a full piece further must not report it again.
        t.root->RootAddSpiceTaste(spice, 1.0f);
        EXPECT_EQ(heard.size(), 2u);
    }
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::FISH), 1, true)};
    // A spice outside the enum has no level to raise and must be passed over, however large the
    // amount.
    t.root->RootAddSpiceTaste(static_cast<SpiceTaste>(9), 100.0f);
    t.root->RootAddSpiceTaste(SpiceTaste::SOY, std::nanf(""));
    EXPECT_EQ(t.root->Soy, 0.0f);
}

// Several answers can apply to one piece at once, so most rows set rivals together and the
// expected value shows which is asked first.
TEST_F(FoodPieces, OverSpiceAnswersInItsOrder) {
    struct Case {
        float heat;
        bool mixed;
        float levels[7]; // salt, pepper, hot, sour, soy, ketchup, dressing
        FoodValue expected;
    };
    // Heat of 0.1 gives WARM even with every spice full, but the mixed row shows FAINT coming
    // before WARM. Three full spices, or soy alone, give CONFUSED. After that salt beats pepper,
    // pepper beats hot sauce and hot sauce beats sour. The last row stays just under the limits,
    // with heat at 0.09 and spices at 0.9, and gives NONE.
    const Case cases[] = {
        {0.1f, false, {1, 1, 1, 1, 1, 1, 1}, FoodValue::WARM},
        {0.1f, true, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, FoodValue::FAINT},
        {0.0f, false, {1, 1, 1, 0, 0, 0, 0}, FoodValue::CONFUSED},
        {0.0f, false, {0, 0, 0, 0, 1, 0, 0}, FoodValue::CONFUSED},
        {0.0f, false, {1, 1, 0, 0, 0, 0, 0}, FoodValue::SALTY},
        {0.0f, false, {0, 1, 1, 0, 0, 0, 0}, FoodValue::PEPPERY},
        {0.0f, false, {0, 0, 1, 1, 0, 0, 0}, FoodValue::HOT},
        {0.0f, false, {0, 0, 0, 1, 0, 0, 0.5f}, FoodValue::SOUR},
        {0.09f, false, {0.9f, 0.9f, 0.9f, 0.9f, 0, 0, 0}, FoodValue::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.expected));
        Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::BREAD), 1, true)};
        t.root->Heat = c.heat;
        t.root->mixed = c.mixed;
        // The column number is cast to the spice, so the columns of levels must keep the order of
        // the SpiceTaste enum.
        for (int s = 0; s < kSpiceCount; ++s) *t.root->SpiceLevel(static_cast<SpiceTaste>(s)) = c.levels[s];
        EXPECT_EQ(t.root->RootEvaluateOverSpice(), c.expected);
    }
    // Below the piece asked first, the first over-spiced piece decides.
    Tree t{FoodInstance::Create(
        KindOfFoodInstance(FoodType::BREAD, false,
                           {KindOfFoodInstance(FoodType::TRASH), KindOfFoodInstance(FoodType::TRASH)}),
        1, true)};
    // Within one piece salt would win over sour, but here the sour part comes first in the tree,
    // so position decides before rank.
    t.root->AttachmentPoints[0]->farInstance()->Sour = 1.0f;
    t.root->AttachmentPoints[1]->farInstance()->Salty = 1.0f;
    EXPECT_EQ(t.root->RootEvaluateOverSpice(), FoodValue::SOUR);
    // Once the food is liquid, a heat of 0.5 no longer answers WARM, and the sour level is still
    // found.
    t.root->MakeLiquid();
    t.root->Heat = 0.5f;
    EXPECT_EQ(t.root->RootEvaluateOverSpice(), FoodValue::SOUR);
}

// The score is the raw or the base taste plus a bonus for each spice at its threshold and for each
// cooking or cutting state that applies. Base 1 and raw -2 lie on either side of 0, so a wrong
// choice shows at once.
TEST_F(FoodPieces, APieceScoresItsBaseOrRawTasteWithSpicesAndCooking) {
    auto table = engine::ScriptableObject::CreateInstance<CharacterFoodEvaluation>();
    Tree fresh{FoodInstance::Create(KindOfFoodInstance(FoodType::SQUID), 1, true)};
    EXPECT_EQ(fresh.root->RootEvaluateFood(*table, true), 0.0f); // a new table: neutral
    table->Fish = 1.0f;
    table->Fish_raw = -2.0f;
    table->SaltValue = 0.5f;
    table->SaltThreshold = 0.3f;
    table->Sliced = 0.25f;
    struct Case {
        bool raw;
        float fryed, salty, rawValue;
        bool sliced;
        float expected;
    };
    // With frying at 0.5 the sum is base 1 + the default Fryed bonus 1 = 2. The salted, cut row is
    // -2 + 0.5 + 0.25 = -1.25: salt and slicing do not count as cooking, so the raw taste stays.
    // The last two rows separate the mark -10 from -9.99, which is a taste like any other.
    const Case cases[] = {
        {true, 0.0f, 0.0f, -2.0f, false, -2.0f},   // uncooked fish tastes raw
        {false, 0.0f, 0.0f, -2.0f, false, 1.0f},   // unless raw is not asked
        {true, 0.01f, 0.0f, -2.0f, false, 1.0f},   // any frying: cooked taste
        {true, 0.5f, 0.0f, -2.0f, false, 2.0f},    // and from 0.5 the fried bonus
        {true, 0.0f, 0.3f, -2.0f, true, -1.25f},   // salt at its threshold, cut
        {true, 0.0f, 0.0f, -10.0f, false, 1.0f},   // -10: no raw taste
        {true, 0.0f, 0.0f, -9.99f, false, -9.99f}, // anything else is one
    };
    for (const Case& c : cases) {
        // The raw value changes from row to row, so it is written into the shared table before
        // each score.
        table->Fish_raw = c.rawValue;
        Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::FISH), 1, true)};
        t.root->Fryed = c.fryed;
        t.root->Salty = c.salty;
        t.root->Sliced = c.sliced;
        EXPECT_FLOAT_EQ(t.root->EvaluateInstanceTaste(*table, c.raw), c.expected);
    }
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::FISH), 1, true)};
    t.root->Salty = 0.3f;
    t.root->Peppery = 0.49f;
    t.root->Dressing = 1.0f;
    // Salt at exactly 0.3 and the full dressing pass, while pepper at 0.49 does not.
    EXPECT_EQ(t.root->GetSpicesPassedCount(*table), 2);
}

// A free point has an owner but no far side. Every relay must then give the neutral answer for its
// kind: false, NONE or an unchanged count.
TEST_F(FoodPieces, RelaysThroughAFreePointAnswerNothing) {
    Tree t{FoodInstance::Create(KindOfFoodInstance(FoodType::BREAD), 1, true)};
    FoodAttachmentPoint free({0, 0, 0}, {0, 1, 0}, t.root.get());
    EXPECT_TRUE(free.IsFree());
    // The direction (0, 1, 0) lies a quarter turn from the x axis, hence half of PI.
    EXPECT_FLOAT_EQ(free._localAngleOffset, engine::Mathf::PI / 2.0f);
    // Even the point's own owner is not reachable through it, because the question goes to the far
    // side.
    EXPECT_FALSE(free.SendCanReachFoodInstance(t.root.get()));
    EXPECT_EQ(free.SendEvaluateOverSpice(), FoodValue::NONE);
    int count = 0;
    free.SendCountInstances(count);
    EXPECT_EQ(count, 0);
    // A point cannot be linked to itself; that would make a relay call itself without end.
    EXPECT_FALSE(FoodAttachmentPoint::Link(&free, &free));
    // Naming a piece as a point's owner does not give that piece an attachment.
    EXPECT_FALSE(t.root->GotAttachments());
}

// Every field of the source that must not be copied is set away from its default, so a stray copy
// would show in the target. Spice levels, cooking levels and the primary effect do go across.
TEST_F(FoodPieces, CopyingTheCookingStateLeavesCutHeatAndBlendAlone) {
    Tree a{FoodInstance::Create(KindOfFoodInstance(FoodType::CORN), 1, true)};
    Tree b{FoodInstance::Create(KindOfFoodInstance(FoodType::CORN), 1, false)};
    a.root->Ketchup = 0.4f, a.root->Boiled = 0.3f, a.root->Sliced = true, a.root->Heat = 1.0f, a.root->mixed = true;
    a.root->PrimaryEffect = ToolEffect::BOILING;
    b.root->CopyCookingState(*a.root);
    EXPECT_EQ(b.root->Ketchup, 0.4f);
    EXPECT_EQ(b.root->Boiled, 0.3f);
    EXPECT_EQ(b.root->PrimaryEffect, ToolEffect::BOILING);
    EXPECT_FALSE(b.root->Sliced);
    EXPECT_EQ(b.root->Heat, 0.0f);
    EXPECT_FALSE(b.root->mixed);
    EXPECT_FALSE(b.root->DisplayMesh); // the slicer gives it its mesh
}

// The blueprint lists itself as its own trash part, so building the tree would never end without
// the depth limit.
TEST_F(FoodPieces, TrashPartsThatNestThemselvesStopAtTheDepthLimit) {
    auto ring = KindOfFoodInstance(FoodType::ONION);
    ring->SetTrashBlueprints({ring});
    Tree t{FoodInstance::Create(ring, 1, true)};
    int depth = 0;
    // The root has no link upwards, so any point at all means a child. A part below also holds the
    // link to its parent and needs more than one. The walk relies on front() being the way down,
    // with the parent's link behind it.
    for (FoodInstance* p = t.root.get(); p->AttachmentPoints.size() > (p == t.root.get() ? 0u : 1u);
         p = p->AttachmentPoints.front()->farInstance())
        ++depth;
    EXPECT_EQ(depth, FoodBlueprint::kMaxTrashDepth);
    ring->SetTrashBlueprints({}); // the blueprint's own ring, broken for the test's end
}

// FitSquareArea takes the height and width by reference and may swap them, so each row checks the
// sides afterwards as well as the scale.
TEST_F(FoodPieces, ASpawnAreaFitTurnsTallFoodAndScalesByTheTighterSide) {
    struct Case {
        float h, w, maxH, maxW;
        bool early;
        float scale, hAfter, wAfter;
        bool turned;
    };
    // The 4 by 2 food is laid down to 2 by 4, and the tighter of 3/2 and 3/4 gives 0.75. With
    // early off the sides come back swapped too, but turned stays false. The 1 by 5 food already
    // lies flat and gets 4/5 = 0.8. The small square would allow a scale of 3 but is held at 1, so
    // food is never enlarged.
    const Case cases[] = {
        {4, 2, 3, 3, true, 0.75f, 2, 4, true},
        {4, 2, 3, 3, false, 0.75f, 2, 4, false},
        {1, 5, 3, 4, true, 0.8f, 1, 5, false},
        {1, 1, 3, 3, true, 1.0f, 1, 1, false},
    };
    for (const Case& c : cases) {
        float h = c.h, w = c.w;
        bool turned = false;
        EXPECT_FLOAT_EQ(FoodInstance::FitSquareArea(h, w, c.maxH, c.maxW, c.early, turned), c.scale);
        EXPECT_EQ(h, c.hAfter);
        EXPECT_EQ(w, c.wAfter);
        EXPECT_EQ(turned, c.turned);
    }
}

TEST_F(FoodPieces, MovingAPieceShiftsItAndCoolsWhatLiesBeyond) {
    Tree t{FoodInstance::Create(
        KindOfFoodInstance(FoodType::CARROT, false, {KindOfFoodInstance(FoodType::TRASH, true)}), 1, true)};
    FoodInstance& stalk = *t.root->AttachmentPoints[0]->farInstance();
    stalk.Heat = 1.0f;
    const engine::Matrix4x4 before = stalk.objectTransform;
    // The last argument is the time that the pieces beyond a link cool for, at their rate of 0.2,
    // so the stalk drops from 1 to 1 - 0.2 × 0.5 = 0.9.
    t.root->Move(1.0f, 2.0f, nullptr, 0.5f);
    EXPECT_EQ(t.root->objectTransform[3], engine::Vector4(1.0f, 2.0f, 0.0f, 1.0f));
    // Only the moved piece's own transform changes; the stalk's must stay exactly as it was.
    EXPECT_EQ(stalk.objectTransform, before);
    EXPECT_FLOAT_EQ(stalk.Heat, 0.9f);
}

} // namespace
} // namespace Brasko
