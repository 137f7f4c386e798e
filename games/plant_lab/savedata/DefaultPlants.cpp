// The edition's first plants. This build is the update edition.
#include "games/plant_lab/savedata/DefaultPlants.h"

namespace Gruvio::DefaultPlants {

namespace {
bool IsHalloweenEdition() { return false; }
} // namespace

PlantTypeID DefaultPlantType() { return IsHalloweenEdition() ? PlantTypeID::FlowerPumpkin : PlantTypeID::FlowerLily; }

const std::vector<PlantTypeID>& StartingPlants() {
    static const std::vector<PlantTypeID> halloween = {PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily};
    static const std::vector<PlantTypeID> update = {PlantTypeID::AlgaeWaterMelonSnow};
    return IsHalloweenEdition() ? halloween : update;
}

} // namespace Gruvio::DefaultPlants
