// The hubs' types: "Gruvio.PlantHub", "Gruvio.AccessoryHub", "Gruvio.VoiceToMouthAnimationBlueprint".
#include "games/plant_lab/catalogue/RegisterCatalogue.h"

#include "games/plant_lab/catalogue/AccessoryHub.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/catalogue/VoiceToMouthAnimationBlueprint.h"

#include "engine/core/TypeOf.h"

namespace Gruvio {

void RegisterCatalogue() {
    engine::TypeRegistry::Register<PlantHub>();
    engine::TypeRegistry::Register<AccessoryHub>();
    engine::TypeRegistry::Register<VoiceToMouthAnimationBlueprint>();
}

} // namespace Gruvio
