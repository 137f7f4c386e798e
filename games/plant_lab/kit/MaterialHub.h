// MaterialHub: the scene's shared plant materials (one enabled instance), in their authored order.
// The lab scene's assembly loads them from "Materials/Hub/<field name>.mat" in the game's scope (a
// missing one is logged and left null). The material cache compares copies to
// mouthKeepOriginalColorsMaterial by name; the plant and the accessory manager compare shaders and
// names against the others.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"

#include "engine/render/Material.h"

#include <array>
#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API MaterialHub : public SingleBehaviour<MaterialHub> {
public:
    static constexpr int kMaterialCount = 19;
    // The authored names, in declaration order (also the assets' names).
    static const std::array<const char*, kMaterialCount>& MaterialNames();

    engine::Ref<engine::Material> colorSwapMaterial;
    engine::Ref<engine::Material> pottedPlantMaterial;
    engine::Ref<engine::Material> pottedPlantAccessoryMaterial;
    engine::Ref<engine::Material> pottedPlantTransparentAccessoryMaterial;
    engine::Ref<engine::Material> pottedPlantEyeMaterial;
    engine::Ref<engine::Material> pottedPlantEyeLidMaterial;
    engine::Ref<engine::Material> pottedPlantMouthMaterial;
    engine::Ref<engine::Material> fadeMaterial;
    engine::Ref<engine::Material> pipeDeformMaterial;
    engine::Ref<engine::Material> algaBubbleColorSwap;
    engine::Ref<engine::Material> algaeAccessoryMaterial;
    engine::Ref<engine::Material> mouthMaterial;
    engine::Ref<engine::Material> accessoryMaterial;
    engine::Ref<engine::Material> eyeMaterial;
    engine::Ref<engine::Material> eyeLidMaterial;
    engine::Ref<engine::Material> pottedPlantMouthKeepOriginalColorsMaterial;
    engine::Ref<engine::Material> pottedPlantColorSwappedAccessoryMaterial;
    engine::Ref<engine::Material> mouthKeepOriginalColorsMaterial;
    engine::Ref<engine::Material> colorSwapAccessoryMaterial;

    // The field of that index in declaration order (0 to kMaterialCount - 1), else null.
    engine::Ref<engine::Material>* Slot(int index);
    // Loads every field from "Materials/Hub/<name>.mat"; the number that loaded.
    int LoadMaterials();
};

// Registers the hub's type.
GAMES_PLANT_LAB_API void RegisterMaterialHub();

} // namespace Gruvio
