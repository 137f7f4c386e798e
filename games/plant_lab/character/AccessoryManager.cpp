// The accessory manager (AccessoryManager.h). Materials are told apart by name, exactly.
#include "games/plant_lab/character/AccessoryManager.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Gruvio {

using engine::Ref;

namespace {

// The shared material of each colour-swap renderer slot named `from` becomes `to`.
void AccessoryManagerSwapByName(Accessory& accessory, const Ref<engine::Material>& from,
                                const Ref<engine::Material>& to) {
    // A missing material on either side means no swap, so when the hub lacks the replacement the
    // slots keep what they have.
    if (!from || !to) return;
    for (const auto& renderer : accessory.colorSwapRenderers) {
        if (!renderer) continue;
        // The slot list is edited as a local copy and handed back whole, and only after a match,
        // so a renderer without the named material is never written to.
        auto slots = renderer->sharedMaterials();
        bool changed = false;
        // Names are compared, not references, so two separate material objects with the same name
        // both match. With `from` named accessoryMaterial, the slots {eyeMaterial,
        // accessoryMaterial} change only in the second place.
        for (auto& slot : slots)
            if (slot && slot->name() == from->name()) {
                slot = to;
                changed = true;
            }
        if (changed) renderer->SetSharedMaterials(std::move(slots));
    }
}

} // namespace

// An accessory made before this runs drops off the list.
void AccessoryManager::Start() { _accessories.clear(); }

// The blueprint gives the template path, the template gives the copy, and the copy is recorded
// only once it has its layer, blueprint and materials. A failed step logs a warning and returns
// null, so callers must test the result.
Ref<Accessory> AccessoryManager::Instantiate(AccessoryID id, PlantTypeID plantTypeID) {
    auto manager = GameManager::Instance();
    auto blueprint = manager && manager->accessoryHub ? manager->accessoryHub->IDToBlueprint(id) : nullptr;
    if (!blueprint) {
        engine::Debug::LogWarning("[AccessoryManager] No accessory blueprint for id " +
                                  std::to_string(static_cast<int>(id)) + "; the point stays empty");
        return {};
    }
    // An empty path counts as a missing template and is never passed to the loader.
    auto accessoryTemplate =
        blueprint->basePrefab.empty() ? nullptr : ScopedAssets::Load<engine::GameObject>(blueprint->basePrefab);
    if (!accessoryTemplate) {
        engine::Debug::LogWarning("[AccessoryManager] No template \"" + blueprint->basePrefab + "\" for accessory id " +
                                  std::to_string(static_cast<int>(id)) + "; the point stays empty");
        return {};
    }
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(accessoryTemplate);
    auto accessory = copy ? copy->GetComponent<Accessory>() : nullptr;
    if (!accessory) {
        engine::Debug::LogWarning("[AccessoryManager] The template \"" + blueprint->basePrefab +
                                  "\" holds no accessory; the point stays empty");
        // The copy already exists when the component turns out to be missing, so it is destroyed
        // here; otherwise it would stay in the scene with nothing pointing to it.
        if (copy) engine::Object::Destroy(copy);
        return {};
    }
    // A negative layer means there is none to set, and the copy keeps the template's layers.
    if (const int layer = PlantManager::PLANT_LAYER(); layer >= 0)
        GameObjectExtensions::SetLayerRecursively(copy, layer);
    // This has to come before OverrideMaterials, which reads the blueprint's id to decide on the
    // colour swap.
    accessory->blueprint = blueprint;
    OverrideMaterials(*accessory, plantTypeID);
    _accessories.push_back(accessory);
    return accessory;
}

void AccessoryManager::OverrideMaterials(Accessory& accessory, PlantTypeID plantTypeID) {
    auto manager = GameManager::Instance();
    auto plant = manager && manager->plantHub ? manager->plantHub->IDToBlueprint(plantTypeID, true) : nullptr;
    auto hub = MaterialHub::Instance();
    if (!plant || !hub) return;
    // The two swaps are independent. A mouth on a plant outside the Tree group skips this one and
    // keeps mouthMaterial.
    if (plant->group == PlantGroupID::Tree && dynamic_cast<MouthAccessory*>(&accessory))
        AccessoryManagerSwapByName(accessory, hub->mouthMaterial, hub->mouthKeepOriginalColorsMaterial);
    // A blob or branch that is not the one named in this plant's blueprint keeps the plain
    // accessoryMaterial.
    if (accessory.blueprint && ShouldColorSwapAccessory(accessory.blueprint->id, *plant))
        AccessoryManagerSwapByName(accessory, hub->accessoryMaterial, hub->colorSwapAccessoryMaterial);
}

// The shift is added to the current local position, so it must run once, after the accessory has
// been zeroed at its point: z goes from 0 to 0.1, and a second call would make it 0.2.
void AccessoryManager::OverrideTransform(Accessory& accessory, PlantTypeID plantTypeID) {
    if (plantTypeID != PlantTypeID::TreeWillow || !dynamic_cast<EyeAccessory*>(&accessory)) return;
    auto t = accessory.transform();
    t->SetLocalPosition(t->localPosition() + engine::Vector3(0.0f, 0.0f, 0.1f));
}

bool AccessoryManager::ShouldColorSwapAccessory(AccessoryID id, const PlantBlueprint& blueprint) {
    return id == blueprint.blobAccessory || id == blueprint.branchAccessory;
}

// The order of the tests decides: a Tree blueprint gets the keep-colours material whatever its
// base type is. The result is null when there is no material hub.
Ref<engine::Material> AccessoryManager::GetPottedMouthMaterial(const PlantBlueprint& blueprint) const {
    auto hub = MaterialHub::Instance();
    if (!hub) return {};
    if (blueprint.group == PlantGroupID::Tree) return hub->pottedPlantMouthKeepOriginalColorsMaterial;
    if (blueprint.GetNonCrossBreedBasePlantType() == PlantTypeID::FlowerVenusFlytrap) return hub->pottedPlantMaterial;
    return hub->pottedPlantMouthMaterial;
}

bool AccessoryManager::ShouldUseOriginalColorOnMouth(const PlantBlueprint& blueprint) {
    return blueprint.group == PlantGroupID::Tree;
}

// This is the same test as the second case of GetPottedMouthMaterial, but without the Tree check
// that comes before it there, so the two should be changed together.
bool AccessoryManager::ShouldCompleteColorSwapMouth(const PlantBlueprint& blueprint) {
    return blueprint.GetNonCrossBreedBasePlantType() == PlantTypeID::FlowerVenusFlytrap;
}

} // namespace Gruvio
