// SceneStartEditorConfiguration: how an editing tool opens the restaurant for a try-out: at which
// station, in which food mode, where the starting foods appear (on the table or in the tray) and
// which foods, each with its starting size and roll. A list of overriders changes where foods
// appear for chosen stations. The running game never reads it; the loader component only holds it
// for the tools.
//
// As data: "$type" "Maroki.SceneStartEditorConfiguration", "startingStation" (station number),
// "foodModeType" (0 none, 1 non-vegan, 2 vegan), "spawnFoodItems" (0 none, 1 table, 2 tray),
// "startingFoodItems" (objects of "foodBlueprint" (a blueprint's name), "startingSize" (0.1 unless
// given), "rollConfiguration" (a roll configuration's name)), "overriders" (objects of
// "stationTypes" (a mask, bit n for station n), "spawnType", "overridenSpawnType"). Reading never
// fails: text that is not a JSON object keeps the defaults, and each member of the wrong kind or
// out of range (a number that names no station, mode or place; a size that is negative or not
// finite) is logged and skipped.
#pragma once

#include "games/sushi/Export.h"
#include "games/sushi/stations/Station.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Maroki {

enum class FoodModeType { None = 0, NonVegan = 1, Vegan = 2 };
enum class SpawnType { None = 0, Table = 1, Tray = 2 };

struct GAMES_SUSHI_API StartingFoodItems {
    std::string foodBlueprint;
    float startingSize = 0.1f;
    std::string rollConfiguration;
};

struct GAMES_SUSHI_API SpawnTypeConfigurationOverrider {
    int stationTypes = 0; // bit n set for station n
    SpawnType spawnType = SpawnType::None;
    SpawnType overridenSpawnType = SpawnType::None;
};

class GAMES_SUSHI_API SceneStartEditorConfiguration : public engine::ScriptableObject {
public:
    StationType startingStation = StationType::None;
    FoodModeType foodModeType = FoodModeType::None;
    SpawnType spawnFoodItems = SpawnType::Table;
    std::vector<StartingFoodItems> startingFoodItems;
    std::vector<SpawnTypeConfigurationOverrider> overriders;

    // The first overrider for the starting station whose spawnType is spawnFoodItems decides;
    // otherwise spawnFoodItems stands.
    SpawnType GetCorrectedSpawnType() const;

    void Deserialize(const nlohmann::json& json) override;
};

GAMES_SUSHI_API engine::Ref<SceneStartEditorConfiguration> ReadSceneStartEditorConfigurationText(std::string_view text,
                                                                                                 std::string_view what);

// Holds the configuration in the restaurant scene for the editing tools.
class GAMES_SUSHI_API SceneStartEditorConfigurationLoader : public engine::Component {
public:
    SceneStartEditorConfigurationLoader() = default;
    SceneStartEditorConfigurationLoader(const SceneStartEditorConfigurationLoader& o)
        : engine::Component(o), startEditorConfiguration(o.startEditorConfiguration) {}

    engine::Ref<SceneStartEditorConfiguration> startEditorConfiguration;
};

} // namespace Maroki
