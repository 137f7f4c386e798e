// The lab's looks (LooksParts.h).
#include "games/plant_lab/scenes/LooksParts.h"

#include "games/plant_lab/character/AccessoryManager.h"
#include "games/plant_lab/kit/MaterialHub.h"

namespace Gruvio {

// Loads the hub's materials before handing two of them to the accessory manager, which would
// otherwise receive them unloaded. Both components go on the given object, which must not be null.
void PlaceLooks(const engine::Ref<engine::GameObject>& managers) {
    auto hub = managers->AddComponent<MaterialHub>();
    hub->LoadMaterials();
    auto accessories = managers->AddComponent<AccessoryManager>();
    accessories->mouthKeepOriginalColorsMaterial = hub->mouthKeepOriginalColorsMaterial;
    accessories->characterMaterial = hub->colorSwapMaterial;
}

} // namespace Gruvio
