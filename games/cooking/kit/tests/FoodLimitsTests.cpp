// The kitchen's food limits: the defaults 30 / 6 / 4, the per-tool values, the limiter's choice,
// the reader's handling of bad values, and the table's food count (a food of n pieces counts
// ceil(n / 2)).
#include "games/cooking/kit/FoodLimits.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasko {
namespace {

using CookingLimits = engine::testing::EngineFixture;

// Pins the food limits from the single filter up to the function that the rest of the kitchen can
// ask. The tests cover a filter's own defaults and per-tool values, then the choice SimplyLimiter
// makes among several filters, then the reading of filters from JSON text, and last the counting
// of food on the table. Filters for the limiter are built through the same text reader, so the
// second test also depends on how that reader decides whether a filter passes. The per-tool
// numbers are all different, so a value taken from the wrong tool shows up.
TEST_F(CookingLimits, DefaultsAndEachToolsValueWithTheCuttingBoardForTheRest) {
    FoodDeviceLockFilter f;
    EXPECT_EQ(f.MaxFoodAmount, 30);
    EXPECT_EQ(f.MaxSlices, 6);
    EXPECT_EQ(f.MaxCombinedFood, 4);
    EXPECT_FALSE(f.LimitParticles);
    f.MaxFoodOriginsCharacter = 1, f.MaxFoodOriginsCuttingBoard = 2, f.MaxFoodOriginsBoiler = 3;
    f.MaxFoodOriginsPan = 4, f.MaxFoodOriginsJuicer = 5, f.MaxFoodOriginsOven = 6;
    f.CountOriginsPerSeparatePan = true;
    const struct {
        ToolType tool;
        int origins;
        bool separate;
    } table[] = {{ToolType::CharacterView, 1, false}, {ToolType::CuttingBoard, 2, false},
                 {ToolType::Boiler, 3, false},        {ToolType::FryingPan, 4, true},
                 {ToolType::Juicer, 5, false},        {ToolType::Oven, 6, false},
                 {ToolType::DeepFryer, 2, false},     {ToolType(42), 2, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(int(row.tool));
        EXPECT_EQ(f.MaxFoodOriginsFor(row.tool), row.origins);
        EXPECT_EQ(f.CountOriginsPerSeparateFor(row.tool), row.separate);
    }
}

TEST_F(CookingLimits, TheLimiterTakesTheFirstPassingFilterElseItsDefaultElseTheBuiltInLimits) {
    auto pass = [](int food) {
        auto f = ReadFoodDeviceLockFilterText(R"({"androidPass": true, "maxFoodAmount": )" + std::to_string(food) + "}",
                                              "pass");
        EXPECT_TRUE(f->Passed());
        return f;
    };
    // The "never" entry in lockObjects makes this filter fail although androidPass is true. Its
    // amount of 5 is expected in no row, so choosing it by mistake would be noticed.
    auto fail = ReadFoodDeviceLockFilterText(R"({"androidPass": true, "lockObjects": [{"test": "never"}],
                                                 "maxFoodAmount": 5})",
                                             "fail");
    EXPECT_FALSE(fail->Passed());
    const auto def = pass(11);
    // The failing filter stands first in each row, so taking the first entry without testing it
    // cannot succeed. The last row adds a null filter, which has to be passed over.
    const struct {
        const char* name;
        std::vector<engine::Ref<FoodDeviceLockFilter>> filters;
        engine::Ref<FoodDeviceLockFilter> fallback;
        int food;
    } cases[] = {{"two pass: the first", {fail, pass(20), pass(25)}, def, 20},
                 {"none passes: the default", {fail}, def, 11},
                 {"none and no default: built in", {fail, nullptr}, nullptr, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Limiter");
        // The object stays inactive until both fields are filled, so that the limiter makes its
        // choice on activation with the filters already in place.
        go->SetActive(false);
        auto limiter = go->AddComponent<SimplyLimiter>();
        limiter->DeviceLockFilters = c.filters;
        limiter->DefaultDeviceLockFilter = c.fallback;
        go->SetActive(true);
        ASSERT_TRUE(limiter->CurrentDeviceLockFilter);
        EXPECT_EQ(limiter->CurrentDeviceLockFilter->MaxFoodAmount, c.food);
        EXPECT_EQ(CurrentFoodLimits()->MaxFoodAmount, c.food);
        // Destroyed at once, so that no limiter from one row is still current in the next, nor in
        // the check after the loop that expects the built-in 30.
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_EQ(CurrentFoodLimits()->MaxFoodAmount, 30) << "no limiter: the built-in limits";
}

TEST_F(CookingLimits, TheReaderKeepsTheDefaultForEachBadValueAndLogsIt) {
    auto f = ReadFoodDeviceLockFilterText(R"({"androidPass": true, "maxFoodAmount": 0, "maxSlices": "six",
        "maxCombinedFood": 3, "limitParticles": true, "maxFoodOrigins": {"boiler": 8, "sink": 2, "pan": -1},
        "countOriginsPerSeparate": {"oven": true, "juicer": 1}})",
                                          "test limits");
    EXPECT_TRUE(f->Passed());
    EXPECT_EQ(f->MaxFoodAmount, 30);
    EXPECT_EQ(f->MaxSlices, 6);
    EXPECT_EQ(f->MaxCombinedFood, 3);
    EXPECT_TRUE(f->LimitParticles);
    EXPECT_EQ(f->MaxFoodOriginsBoiler, 8);
    // A negative count is refused like the zero above, so the pan keeps 30, while the boiler's
    // valid 8 from the same object is taken: one bad entry does not spoil its neighbours.
    EXPECT_EQ(f->MaxFoodOriginsPan, 30);
    EXPECT_TRUE(f->CountOriginsPerSeparateOven);
    EXPECT_FALSE(f->CountOriginsPerSeparateJuicer);
    // The five warnings come from maxFoodAmount 0, maxSlices given as text, the unknown tool
    // "sink", pan -1, and the juicer's 1 where a boolean is wanted.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Food limits test limits"), 5);
    // Text that is not JSON fails with the default limits.
    auto bad = ReadFoodDeviceLockFilterText("{maxFoodAmount", "broken");
    // Unreadable text still yields a filter object rather than null, and since it does not pass, a
    // limiter would move on to the next one.
    EXPECT_FALSE(bad->Passed());
    EXPECT_EQ(bad->MaxFoodAmount, 30);
}

TEST_F(CookingLimits, EachFoodOnTheTableCountsHalfItsPiecesRoundedUp) {
    const struct {
        std::vector<int> pieces;
        int count;
    } table[] = {{{}, 0}, {{1}, 1}, {{2}, 1}, {{3}, 2}, {{4}, 2}, {{1, 1, 2, 3, 5}, 8}, {{0, -2, 1}, 1}};
    // Rounding is done per food, not on the total: 1, 1, 2, 3, 5 give 1 + 1 + 1 + 2 + 3 = 8, where
    // half of the sum 12 would be 6. Zero and negative piece counts add nothing, so 0, -2, 1 gives
    // 1.
    for (const auto& row : table) EXPECT_EQ(TableFoodCount(row.pieces), row.count);
}

} // namespace
} // namespace Brasko
