// PlantCharacterBase: what every plant character the plant manager makes carries on its root: the
// blueprint it was made from and its live save record. The walking plant character derives from it.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/Component.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API PlantCharacterBase : public engine::Component {
public:
    engine::Ref<PlantBlueprint> blueprint;
    PlantRecord saveData;
};

// Registers the type by name.
GAMES_PLANT_LAB_API void RegisterPlantCharacterBase();

} // namespace Gruvio
