// The stations' hubs as read from text: the built form, and the damaged forms that keep the
// defaults (logged) instead of failing.
#include "games/sushi/stations/StationHubs.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Feeds JSON texts to the two hub readers and compares the results with default-built hubs. A
// well-formed text must give its own values, with the default colour for a station it does not
// list. Each damaged text goes through both readers, which must still return a hub holding the
// defaults and empty lists.
TEST(StationHubsTest, TheBuiltFormIsReadAndDamagedTextKeepsTheDefaults) {
    const auto good = ReadTransitionsHubText(
        R"({"$type": "Maroki.TransitionsHub", "defaultColor": [0.2, 0.2, 0.3, 1],
            "stationColors": [{"station": "HotPlate", "color": [1, 0.6, 0.2, 1]}, {"station": "Nowhere"}]})",
        "test");
    EXPECT_EQ(good->GetStationColor(StationType::HotPlate), engine::Color(1.0f, 0.6f, 0.2f, 1.0f));
    EXPECT_EQ(good->GetStationColor(StationType::Door), engine::Color(0.2f, 0.2f, 0.3f, 1.0f)) << "the default";
    EXPECT_EQ(good->stationColors.size(), 1u) << "an unknown station is left out";

    const TransitionsHub defaults;
    const StationLimitsHub limitDefaults;
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", "{ broken"},
        {"not an object", "[1, 2]"},
        {"colours of the wrong kind", R"({"defaultColor": "red", "toRestaurantFromTitleColor": [1, 2]})"},
        {"lists that are not lists", R"({"stationColors": 3, "stationLimits": {"station": "Door"}})"},
        {"numbers that are not numbers", R"({"maxTrayFoodCount": "many", "stationLimits": [7, {"station": 42}]})"},
        {"numbers out of range",
         R"({"maxTrayFoodCount": 1009223372036854775808, "defaultColor": [1e300, 0, 0, 1],
             "toRestaurantFromTitleColor": [1, -1e39, 0, 1], "stationLimits": [{"station": 1e30}]})"},
    };
    // Both readers get the same text, so one case can damage keys of either hub. The out-of-range
    // numbers are valid JSON but do not fit their fields: 1e300 and -1e39 exceed what a float
    // holds, and 1009223372036854775808 exceeds a 64-bit integer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = ReadTransitionsHubText(c.text, "test");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->defaultColor, defaults.defaultColor);
        EXPECT_EQ(t->toRestaurantFromTitleColor, defaults.toRestaurantFromTitleColor);
        EXPECT_TRUE(t->stationColors.empty());
        const auto l = ReadStationLimitsHubText(c.text, "test");
        ASSERT_TRUE(l);
        EXPECT_EQ(l->maxTrayFoodCount, limitDefaults.maxTrayFoodCount);
        EXPECT_TRUE(l->stationLimits.empty());
    }

    // The second entry names its station by number and leaves its limits out, so it must be kept,
    // unlike the entry with station 42 above, which is dropped.
    const auto limits = ReadStationLimitsHubText(
        R"({"stationLimits": [{"station": "Cutting", "maxSceneFoodAreaCoverage": 0.6, "maxSceneFoodCount": 12},
                              {"station": 3}]})",
        "test");
    ASSERT_EQ(limits->stationLimits.size(), 2u);
    EXPECT_EQ(limits->stationLimits[0].station, StationType::Cutting);
    EXPECT_EQ(limits->stationLimits[0].maxSceneFoodCount, 12);
    EXPECT_EQ(limits->stationLimits[1].station, StationType::HotPlate) << "a type by its number";
    EXPECT_EQ(limits->stationLimits[1].maxSceneFoodCount, -1) << "no limit unless given";
}

} // namespace
} // namespace Maroki
