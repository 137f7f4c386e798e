// The plant character's base and its registration.
#include "games/plant_lab/game/PlantCharacterBase.h"

#include "engine/core/TypeOf.h"

namespace Gruvio {

void RegisterPlantCharacterBase() { engine::TypeRegistry::Register<PlantCharacterBase>(); }

} // namespace Gruvio
