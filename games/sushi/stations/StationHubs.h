// The stations' built data: the colours of the restaurant's fades (TransitionsHub) and how many
// foods each station may hold (StationLimitsHub), read from the game's JSON.
//
// TransitionsHub: "toRestaurantFromTitleColor", "toTitlefromRestaurantColor", "defaultColor" and
// "stationColors": [{"station": <type name>, "color": [r, g, b, a]}]; a station without a colour
// of its own fades in the default colour.
// StationLimitsHub: "maxTrayFoodCount", "maxVisibleFoodsPerPlate", "fullScreenAreaCoverage",
// "minFoodArea", "minFoodMeshArea", "minFoodColliderSqrArea", "maxCutsPerFood" and "stationLimits":
// [{"station", "maxSceneFoodAreaCoverage", "maxSceneFoodCount"}] (-1 = no limit).
//
// Both are configuration objects: the game's bundle makes them from their JSON ("$type"
// "Maroki.TransitionsHub", "Maroki.StationLimitsHub"). Reading never fails: text that is not a
// JSON object, a member of the wrong kind, an unknown station or a colour that is not four numbers
// is logged and the default kept.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/stations/Station.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API TransitionsHub : public engine::ScriptableObject {
public:
    engine::Color toRestaurantFromTitleColor{1.0f, 0.95f, 0.87f, 1.0f};
    engine::Color toTitlefromRestaurantColor{1.0f, 0.95f, 0.87f, 1.0f};
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::pair<StationType, engine::Color>> stationColors;

    engine::Color GetStationColor(StationType type) const;
    void Deserialize(const nlohmann::json& json) override;
};

struct GAMES_SUSHI_API StationLimit {
    StationType station = StationType::None;
    float maxSceneFoodAreaCoverage = -1.0f;
    int maxSceneFoodCount = -1;
};

class GAMES_SUSHI_API StationLimitsHub : public engine::ScriptableObject {
public:
    int maxTrayFoodCount = 100;
    int maxVisibleFoodsPerPlate = 20;
    float fullScreenAreaCoverage = 2.0f;
    float minFoodArea = 0.1f;
    float minFoodMeshArea = 0.01f;
    float minFoodColliderSqrArea = 0.05f;
    int maxCutsPerFood = 10;
    std::vector<StationLimit> stationLimits;
    void Deserialize(const nlohmann::json& json) override;
};

GAMES_SUSHI_API engine::Ref<TransitionsHub> ReadTransitionsHubText(std::string_view text, std::string_view what);
GAMES_SUSHI_API engine::Ref<StationLimitsHub> ReadStationLimitsHubText(std::string_view text, std::string_view what);
// A station type by its name ("Door", "HotPlate", ...); None for a name no type has.
GAMES_SUSHI_API StationType StationTypeFromName(std::string_view name);

} // namespace Maroki
