// The nutrition station's rules that need no scene: the shelf's data file, the pot's lean, the walk
// target's hold, the crumb's push and a damaged state value.
#include "games/plant_lab/stations/Nutrition.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

// Runs each text through ReadContainerSettings and compares the nutrients left, in file order, and
// the number of problem lines. Shelf limits are checked on each result too, so the fallback set
// has to meet them as well.
TEST(NutritionData, TheShelfFileKeepsGoodShakersAndFallsBackWhenNothingIsLeft) {
    // A bad entry costs only itself and one problem line: the second row loses three of its four
    // shakers and keeps Fertilizer. Duplicates are allowed, even at the same x, but of seven only
    // six stay, with one line for the surplus. Unreadable text gives one line, while a list whose
    // single entry is rejected gives two; both end in the same three default shakers.
    const struct {
        const char* what;
        const char* text;
        std::vector<NutrientType> kept;
        int problems;
    } cases[] = {
        {"three good shakers",
         R"({"containers":[{"nutrient":"Manure","audioIndex":1,"x":-1.7,"body":"#b87a4b"},
                           {"nutrient":"Chemical","audioIndex":3,"x":0},
                           {"nutrient":"Fertilizer","audioIndex":2,"x":1.7,"crumb":"#7dbb4e"}]})",
         {NutrientType::Manure, NutrientType::Chemical, NutrientType::Fertilizer},
         0},
        {"an unknown food, a sound set 4, a place off the shelf and a good one",
         R"({"containers":[{"nutrient":"Sugar","audioIndex":1,"x":0},{"nutrient":"Manure","audioIndex":4,"x":0},
                           {"nutrient":"Manure","audioIndex":1,"x":99},{"nutrient":"Fertilizer","audioIndex":2,"x":1}]})",
         {NutrientType::Fertilizer},
         3},
        {"a colour that is not one keeps the shaker, white",
         R"({"containers":[{"nutrient":"Chemical","audioIndex":3,"x":0,"body":"blue"}]})",
         {NutrientType::Chemical},
         1},
        {"more shakers than the shelf holds",
         R"({"containers":[{"nutrient":"Manure","audioIndex":1,"x":0},{"nutrient":"Manure","audioIndex":1,"x":0},
           {"nutrient":"Manure","audioIndex":1,"x":0},{"nutrient":"Manure","audioIndex":1,"x":0},
           {"nutrient":"Manure","audioIndex":1,"x":0},{"nutrient":"Manure","audioIndex":1,"x":0},
           {"nutrient":"Manure","audioIndex":1,"x":0}]})",
         std::vector<NutrientType>(6, NutrientType::Manure), 1},
        {"not JSON", "{containers: [", {NutrientType::Manure, NutrientType::Chemical, NutrientType::Fertilizer}, 1},
        {"no shaker kept",
         R"({"containers":[{"nutrient":"Manure"}]})",
         {NutrientType::Manure, NutrientType::Chemical, NutrientType::Fertilizer},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for every row, so a count can't include lines from the row before.
        std::vector<std::string> problems;
        const auto settings = ReadContainerSettings(c.text, &problems);
        std::vector<NutrientType> kept;
        for (const auto& s : settings) {
            kept.push_back(s.nutrient);
            EXPECT_GE(s.audioIndex, 1);
            EXPECT_LE(s.audioIndex, 3);
            EXPECT_LE(std::abs(s.shelfX), ContainerSettingsLimits::kMaxShelfX);
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems);
    }
    // The problem list may be left out. Full red with zero green shows that the first hex pair
    // goes to r and the second to g.
    const auto colour =
        ReadContainerSettings(R"({"containers":[{"nutrient":"Manure","audioIndex":1,"x":0,"body":"#ff0000"}]})");
    // Stops the test here if the list has another size, because the lines below index its first
    // element.
    ASSERT_EQ(colour.size(), 1u);
    EXPECT_FLOAT_EQ(colour[0].body.r, 1.0f);
    EXPECT_FLOAT_EQ(colour[0].body.g, 0.0f);
}

TEST(NutritionRules, PotLeanWalkTargetAndPush) {
    // The pot leans 2 - 4k degrees, k = clamp01((x * 0.5 * weight + 4) / 8).
    const struct {
        // For x 2 and weight 1, k is (1 + 4) / 8 = 0.625, so the lean is 2 - 2.5 = -0.5. For x 100
        // and weight 3, k clamps to 1 and the lean stops at -2.
        float x, weight, lean;
    } leans[] = {
        {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, -2.0f}, {-8.0f, 1.0f, 2.0f}, {2.0f, 1.0f, -0.5f}, {100.0f, 3.0f, -2.0f}};
    for (const auto& l : leans) {
        SCOPED_TRACE(l.x);
        EXPECT_NEAR(CharacterNutritionController::PotLeanFor(l.x, l.weight), l.lean, 1e-5f);
    }
    // NaN has its own check because it fails every ordered comparison and can slip through a
    // clamp; the result must be exactly upright.
    EXPECT_EQ(CharacterNutritionController::PotLeanFor(NAN, 1.0f), 0.0f);
    // The walk target is half a unit right of the target, kept until the target moves 1 or more.
    using V = engine::Vector3;
    // In the second row the new spot would be 2.9, only 0.4 from the saved 2.5, so 2.5 stays. The
    // others lie further off and are replaced. Height comes from the 0.2 argument even when x is
    // held, and depth is 0 whatever the target's.
    const struct {
        V target, saved, walk;
    } walks[] = {{{2.0f, 3.0f, 4.5f}, {0.0f, 0.0f, 0.0f}, {2.5f, 0.2f, 0.0f}},
                 {{2.4f, 1.0f, 0.0f}, {2.5f, 0.0f, 0.0f}, {2.5f, 0.2f, 0.0f}},
                 {{-4.0f, 4.0f, 0.0f}, {4.5f, 0.0f, 0.0f}, {-3.5f, 0.2f, 0.0f}},
                 {{4.0f, 4.0f, 0.0f}, {-3.5f, 0.0f, 0.0f}, {4.5f, 0.2f, 0.0f}}};
    for (const auto& w : walks) {
        const V at = CharacterNutritionController::WalkTargetFor(w.target, 0.2f, w.saved);
        EXPECT_FLOAT_EQ(at.x, w.walk.x);
        EXPECT_FLOAT_EQ(at.y, w.walk.y);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
    // A crumb's push divides by its mass; a body without a usable mass takes the push as it is.
    for (auto [mass, factor] :
         {std::pair{2.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}, {NAN, 1.0f}, {INFINITY, 1.0f}}) {
        SCOPED_TRACE(mass);
        // Mass 2 halves the push. Infinity counts as unusable too: plain division would give 0 and
        // the crumb would not move.
        EXPECT_FLOAT_EQ(NutrientPiece::ImpulseFactor(mass), factor);
    }
}

TEST(NutritionRules, AStateOutsideTheListIsLoggedAndGoesBackToIdle) {
    CharacterNutritionController behaviour;
    std::vector<std::string> lines;
    const int hook = engine::Debug::AddHook(
        [&](engine::LogType, const std::string& line, const std::string&) { lines.push_back(line); });
    // Leaves Idle first, so that finding Idle later proves the fallback ran. This valid switch
    // must log nothing, as one line is expected in total.
    behaviour.SwitchState(CharacterNutritionController::CharacterState::Reacting);
    EXPECT_NO_THROW(behaviour.SwitchState(static_cast<CharacterNutritionController::CharacterState>(42)));
    EXPECT_EQ(behaviour.state(), CharacterNutritionController::CharacterState::Idle);
    // A frame after the fallback must run without a scene and add no second line.
    EXPECT_NO_THROW(behaviour.Step(0.016f));
    // The hook writes into the local list by reference, so it is removed before the ASSERT below,
    // which can leave the test early.
    engine::Debug::RemoveHook(hook);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("goes back to idle"), std::string::npos);
}

} // namespace
} // namespace Gruvio
