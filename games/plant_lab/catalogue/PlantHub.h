// PlantHub: the list of every plant blueprint, loaded once when the game starts ("PlantHub.asset"
// in the game's scope) and asked by plant type from then on. Authored as
//
//     { "$type": "Gruvio.PlantHub",
//       "_blueprints": [ { "name": "FlowerLily_blueprint", "type": "FlowerLily", "colorSetIndex": 3,
//                          "uniqueCall": { "clips": ["Sounds/FlowerLily_call.wav"] }, ... }, ... ] }
//
// with each blueprint's fields as PlantBlueprint names them; an entry that is not an object is
// kept as an empty slot, which lookups skip.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"

#include "games/plant_lab/base/BlueprintHub.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API PlantHub : public BlueprintHub<PlantBlueprint> {
public:
    static constexpr const char* RESOURCE_PATH = "PlantHub";

    // The first listed blueprint of that type, or null; with logError a miss logs the two lines
    // that say which plant is missing and where to look.
    engine::Ref<PlantBlueprint> IDToBlueprint(PlantTypeID plant, bool logError) const;
    // The type listed after the first blueprint of that type, wrapping to the first; None when the
    // type is not listed.
    PlantTypeID GetNextPlantType(PlantTypeID plant) const;
    // The number of listed plants that are not seedlings.
    int GetTotalNumberOfPlants() const;
    using BlueprintHub<PlantBlueprint>::IDToBlueprint;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
