// The nature enumerations' numbers (authored masks and tables rely on them) and names.
#include "games/nature/base/NatureEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace Feldra {
namespace {

// Compares chosen enumerators of the nature enums with literal numbers and with the text their
// ToString gives. One table holds the rows and one loop checks both columns, so renumbering or
// renaming an enumerator listed here makes its row fail.
TEST(FeldraEnums, NumbersAndNamesAsTheTablesStoreThem) {
    struct Case {
        int value;
        int expected;
        std::string name;
        std::string expectedName;
    };
    // TOOL to GUI convert to int without a cast, and their rows carry the same literal in both
    // name columns, so it is the number that these rows test.
    const Case cases[] = {
        {int(AnimalCategory::Bird), 0, ToString(AnimalCategory::Bird), "Bird"},
        {int(AnimalCategory::Wolf), 6, ToString(AnimalCategory::Wolf), "Wolf"},
        {int(AnimalCategory::Beaver), 5, ToString(AnimalCategory::Beaver), "Beaver"},
        {int(GrowthState::Teenager), 1, ToString(GrowthState::Teenager), "Teenager"},
        {int(FoodCategory::Fish), 4, ToString(FoodCategory::Fish), "Fish"},
        {int(FoodCategory::BlueBerry), 2, ToString(FoodCategory::BlueBerry), "BlueBerry"},
        {int(TreeCategory::None), -1, ToString(TreeCategory::None), "None"},
        {int(TreeCategory::Oak), 4, ToString(TreeCategory::Oak), "Oak"},
        {int(DayTime::Dawn), 2, ToString(DayTime::Dawn), "Dawn"},
        {int(DayTime::Night), 3, ToString(DayTime::Night), "Night"},
        {int(NatureViewMode::ZoomView), 1, ToString(NatureViewMode::ZoomView), "ZoomView"},
        {TOOL, 0, "TOOL", "TOOL"},
        {CAMERA, 1, "CAMERA", "CAMERA"},
        {CAMERA_ROTATION, 2, "CAMERA_ROTATION", "CAMERA_ROTATION"},
        {GUI, 3, "GUI", "GUI"},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ carries on after a mismatch, so the trace tells which row a failure belongs
        // to.
        SCOPED_TRACE(c.expectedName);
        EXPECT_EQ(c.value, c.expected);
        EXPECT_EQ(c.name, c.expectedName);
    }
}

} // namespace
} // namespace Feldra
