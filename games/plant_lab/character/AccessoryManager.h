// AccessoryManager: the scene's maker of accessories (one enabled instance). It instantiates an
// accessory's template from the accessory hub under the scene's root, puts it on the plant layer,
// gives it its blueprint and swaps its materials by name: a tree's mouth keeps its own colours,
// a plant's own blob and branch take the colour-swapped accessory material. It keeps every
// accessory it made for the scene's life.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/Accessory.h"

#include "engine/render/Material.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API AccessoryManager : public SingleBehaviour<AccessoryManager> {
public:
    engine::Ref<engine::Material> mouthKeepOriginalColorsMaterial;
    engine::Ref<engine::Material> characterMaterial;
    std::vector<engine::Ref<Accessory>> _accessories;

    void Start() override;

    // The accessory of the id made for a plant of the type; null (logged) without its blueprint or
    // template.
    engine::Ref<Accessory> Instantiate(AccessoryID id, PlantTypeID plantTypeID);
    void OverrideMaterials(Accessory& accessory, PlantTypeID plantTypeID);
    // A willow's eye sits 0.1 further along its local z.
    void OverrideTransform(Accessory& accessory, PlantTypeID plantTypeID);
    static bool ShouldColorSwapAccessory(AccessoryID id, const PlantBlueprint& blueprint);
    engine::Ref<engine::Material> GetPottedMouthMaterial(const PlantBlueprint& blueprint) const;
    static bool ShouldUseOriginalColorOnMouth(const PlantBlueprint& blueprint);
    static bool ShouldCompleteColorSwapMouth(const PlantBlueprint& blueprint);
};

} // namespace Gruvio
