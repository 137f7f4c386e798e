// The editing tools' start configuration: where the foods appear once the overriders for the
// starting station have spoken, and the reader keeping what is sound of damaged text.
#include "games/sushi/scenes/SceneStartEditorConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

// Checks the start configuration in two tables of cases: one fills configurations by hand and asks
// for the corrected spawn place, the other reads them from text and checks the fields before
// asking the same question. Both end in GetCorrectedSpawnType, so a mask that was read wrongly
// shows up as a wrong place. Masks hold one bit per station, at the station's number: the fridge
// is 6, so Bit gives 1 << 6 = 64, the figure the JSON cases write out.
constexpr int Bit(StationType s) { return 1 << static_cast<int>(s); }

// An overrider fits when its mask has the starting station's bit and its place equals the
// configured one; the list is searched in order. For the door with Tray, the cutting board's mask
// fails, -1 has every bit set and gives None, and the door's own entry after it no longer counts.
TEST(StartConfigurationTest, TheFirstOverriderForTheStationAndPlaceDecidesWhereFoodsAppear) {
    struct Case {
        const char* what;
        StationType station;
        SpawnType spawn;
        // The three values of an overrider are its station mask, the place it applies to and the
        // place it puts instead.
        std::vector<SpawnTypeConfigurationOverrider> overriders;
        SpawnType expected;
    };
    const std::vector<Case> cases = {
        {"no overriders", StationType::Fridge, SpawnType::Table, {}, SpawnType::Table},
        {"the fridge's bit and the same place",
         StationType::Fridge,
         SpawnType::Table,
         {{Bit(StationType::Fridge), SpawnType::Table, SpawnType::Tray}},
         SpawnType::Tray},
        {"another station's bit",
         StationType::Fridge,
         SpawnType::Table,
         {{Bit(StationType::HotPlate), SpawnType::Table, SpawnType::Tray}},
         SpawnType::Table},
        {"the station's bit but another place",
         StationType::Fridge,
         SpawnType::Table,
         {{Bit(StationType::Fridge), SpawnType::Tray, SpawnType::None}},
         SpawnType::Table},
        {"the first that fits wins",
         StationType::Door,
         SpawnType::Tray,
         {{Bit(StationType::Cutting), SpawnType::Tray, SpawnType::Table},
          {-1, SpawnType::Tray, SpawnType::None},
          {Bit(StationType::Door), SpawnType::Tray, SpawnType::Table}},
         SpawnType::None},
        {"no station tests bit 0, which the door's mask lacks",
         StationType::None,
         SpawnType::Table,
         {{Bit(StationType::Door), SpawnType::Table, SpawnType::Tray}},
         SpawnType::Table},
        {"the highest station",
         StationType::FoodPreparation,
         SpawnType::None,
         {{Bit(StationType::FoodPreparation), SpawnType::None, SpawnType::Table}},
         SpawnType::Table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneStartEditorConfiguration config;
        config.startingStation = c.station;
        config.spawnFoodItems = c.spawn;
        config.overriders = c.overriders;
        EXPECT_EQ(config.GetCorrectedSpawnType(), c.expected);
    }
}

// Bad text still yields a configuration, with defaults where a value is unsound: station None,
// mode None, place Table. Station 11 is out of range and 6.5 is not cut down to 6, so both read as
// None.
TEST(StartConfigurationTest, TheReaderKeepsWhatIsSoundAndSkipsTheRest) {
    struct Case {
        const char* text;
        StationType station;
        FoodModeType mode;
        SpawnType spawn;
        // Sizes expected in list order. An object with a missing, negative, huge or non-numeric
        // size stays at 0.1, while the bare 3 is no object and adds no entry.
        std::vector<float> sizes;
        // Counts the entries kept, including one whose mask was refused: it stays in the list but
        // fits no station here.
        size_t overriders;
        // Shows what became of the masks. With 4294967295 station 8 fits and Table becomes None;
        // had 18446744073709551615 wrapped to -1, the last case would give Tray instead of Table.
        SpawnType corrected;
    };
    const std::vector<Case> cases = {
        {R"({"startingStation": 6, "foodModeType": 2, "spawnFoodItems": 1,
             "startingFoodItems": [{"foodBlueprint": "Tuna", "startingSize": 0.4, "rollConfiguration": "Maki"},
                                   {"foodBlueprint": "Rice"}],
             "overriders": [{"stationTypes": 64, "spawnType": 1, "overridenSpawnType": 2}]})",
         StationType::Fridge,
         FoodModeType::Vegan,
         SpawnType::Table,
         {0.4f, 0.1f},
         1,
         SpawnType::Tray},
        {"not json", StationType::None, FoodModeType::None, SpawnType::Table, {}, 0, SpawnType::Table},
        {"[1, 2]", StationType::None, FoodModeType::None, SpawnType::Table, {}, 0, SpawnType::Table},
        {R"({"startingStation": 11, "foodModeType": "vegan", "spawnFoodItems": -1})",
         StationType::None,
         FoodModeType::None,
         SpawnType::Table,
         {},
         0,
         SpawnType::Table},
        {R"({"startingStation": 6.5, "startingFoodItems": [3, {"startingSize": -2}, {"startingSize": 1e300},
             {"startingSize": "big"}], "overriders": {"stationTypes": 64}})",
         StationType::None,
         FoodModeType::None,
         SpawnType::Table,
         {0.1f, 0.1f, 0.1f},
         0,
         SpawnType::Table},
        // A mask written unsigned keeps all 32 bits; one past them is refused, not wrapped.
        {R"({"startingStation": 8, "overriders": [{"stationTypes": 4294967295, "spawnType": 1,
             "overridenSpawnType": 0}, {"stationTypes": 18446744073709551615, "spawnType": 1,
             "overridenSpawnType": 2}]})",
         StationType::Serving,
         FoodModeType::None,
         SpawnType::Table,
         {},
         2,
         SpawnType::None},
        {R"({"startingStation": 8, "overriders": [{"stationTypes": 18446744073709551615, "spawnType": 1,
             "overridenSpawnType": 2}]})",
         StationType::Serving,
         FoodModeType::None,
         SpawnType::Table,
         {},
         1,
         SpawnType::Table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto config = ReadSceneStartEditorConfigurationText(c.text, "test");
        // Ends the test on a null result, since the checks below dereference it.
        ASSERT_TRUE(config);
        EXPECT_EQ(config->startingStation, c.station);
        EXPECT_EQ(config->foodModeType, c.mode);
        EXPECT_EQ(config->spawnFoodItems, c.spawn);
        std::vector<float> sizes;
        for (const auto& f : config->startingFoodItems) sizes.push_back(f.startingSize);
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(config->overriders.size(), c.overriders);
        EXPECT_EQ(config->GetCorrectedSpawnType(), c.corrected);
    }
    // Names are read apart from the table, which compares sizes and counts but no names.
    auto named = ReadSceneStartEditorConfigurationText(
        R"({"startingFoodItems": [{"foodBlueprint": "Tuna", "rollConfiguration": "Maki"}]})", "test");
    ASSERT_EQ(named->startingFoodItems.size(), 1u);
    EXPECT_EQ(named->startingFoodItems[0].foodBlueprint, "Tuna");
    EXPECT_EQ(named->startingFoodItems[0].rollConfiguration, "Maki");
}

} // namespace
} // namespace Maroki
