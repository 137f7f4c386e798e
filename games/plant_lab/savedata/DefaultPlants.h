// The plants a new save starts with, which depend on the game's edition: the default plant (the
// current plant of a new save, id 1) and the starting plants after it.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include <vector>

namespace Gruvio::DefaultPlants {

// FlowerPumpkin in the Halloween edition, FlowerLily otherwise.
GAMES_PLANT_LAB_API PlantTypeID DefaultPlantType();
// AlgaeWaterMelonSnow and FlowerLily in the Halloween edition, AlgaeWaterMelonSnow otherwise.
GAMES_PLANT_LAB_API const std::vector<PlantTypeID>& StartingPlants();

} // namespace Gruvio::DefaultPlants
