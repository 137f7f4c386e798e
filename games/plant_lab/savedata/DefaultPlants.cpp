// The edition's first plants.
#include "games/plant_lab/savedata/DefaultPlants.h"

#include "games/plant_lab/base/AppContentSelector.h"

namespace Gruvio::DefaultPlants {

namespace {
// Picks the first plants by asking for the app's content type on each call: the Halloween edition
// leads with the pumpkin and adds the lily to its starting plants, while any other content type
// leads with the lily.
bool IsHalloweenEdition() {
    return AppContentSelector::GetAppContentType() == AppContentSelectorEnum::GRUVIO_HALLOWEEN;
}
} // namespace

PlantTypeID DefaultPlantType() { return IsHalloweenEdition() ? PlantTypeID::FlowerPumpkin : PlantTypeID::FlowerLily; }

const std::vector<PlantTypeID>& StartingPlants() {
    static const std::vector<PlantTypeID> halloween = {PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily};
    static const std::vector<PlantTypeID> update = {PlantTypeID::AlgaeWaterMelonSnow};
    return IsHalloweenEdition() ? halloween : update;
}

} // namespace Gruvio::DefaultPlants
