// The potted plants in the lab (see the header).
#include "games/plant_lab/scenes/PlacePots.h"

#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/plants/Pot.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/PottedPlantManager.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneParts.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;

namespace {

// Where the soil lies in a pot, above its foot.
constexpr float kSoilHeight = 0.40f;

// The named effect of either hub, played at the object's place.
std::function<void(const char*)> SoundAt(const Ref<LabAudioHub>& hub, const Ref<GameObject>& at) {
    return [play = LabSoundAt(hub), at](const char* name) {
        if (at) play(name, at->transform()->position());
    };
}

} // namespace

void PlacePots(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub) {
    auto managerObject = GamesKit::SceneBuilding::Child(root, "PottedPlantManager");
    auto manager = managerObject->AddComponent<PottedPlantManager>();
    auto gameManager = GameManager::Instance();
    // The seedlings the cloning station left stand by the plant's spot, in a row behind it.
    auto seedlingsObject = GamesKit::SceneBuilding::Child(root, "Seedlings");
    auto seedlings = seedlingsObject->AddComponent<SeedlingManager>();
    for (int i = 0; i < SeedlingManager::MAX_NUMBER_OF_SEEDLINGS; ++i)
        seedlings->spawnPoints.push_back({LabScenes::kPlantX + 0.9f + 0.45f * static_cast<float>(i), 0.0f, 0.6f});
    // (they look like the current plant's potted top; the data manager is the game manager's)
    if (gameManager) seedlings->data = gameManager->applicationDataManager;
    seedlings->playSound = LabSoundAt(hub);
    seedlings->onSeedlingsShown = [manager] {
        if (manager) manager->ShowPotIndicators();
    };
    for (int i = 0; i < 3; ++i) {
        auto potTransform = root->transform()->Find("Pot" + std::to_string(i));
        if (!potTransform) continue;
        auto potObject = potTransform->gameObject();
        const engine::Vector3 at = potTransform->position();
        auto plantObject = GamesKit::SceneBuilding::Child(root, "PottedPlant" + std::to_string(i), at);
        plantObject->SetLayer(potObject->layer());
        auto pivot = GamesKit::SceneBuilding::Child(plantObject, "GrowingPivot", {0.0f, kSoilHeight, 0.0f});
        auto plant = plantObject->AddComponent<PottedPlant>();
        plant->potID = i;
        plant->growingPivot = pivot->transform();
        plant->roomHeight = (LabCollisionLayout::kCeiling - LabScenes::kShelfTop - kSoilHeight) * 0.92f;
        if (gameManager) plant->data = gameManager->applicationDataManager;
        plant->playSound = SoundAt(hub, plantObject);
        auto halo = PlaceLabProp(plantObject, "PotHalo", {0.0f, 0.02f, 0.0f});
        halo->SetName("PotHalo" + std::to_string(i));
        halo->SetActive(false);
        plant->halo.haloObject = halo;

        auto box = potObject->AddComponent<engine::BoxCollider>();
        // The clay and a little round it, for small fingers.
        box->SetSize({0.8f, 0.65f, 0.8f});
        box->SetCenter({0.0f, 0.25f, 0.0f});
        auto pot = potObject->AddComponent<Pot>();
        pot->collider = box;
        pot->pottedPlant = plant;
        pot->playSound = SoundAt(hub, potObject);
        pot->seedlingsWaiting = [seedlings] { return seedlings && seedlings->IsActive(); };
        pot->onPotted = [seedlings](const Ref<PottedPlant>& p) {
            if (seedlings) seedlings->MoveSeedlingsToPot(p);
        };
        manager->pottedPlants.push_back(plant);
    }
    // The dial on the shelf's side, facing the room.
    auto meterObject = PlaceLabProp(root, "PotMeter",
                                    {LabScenes::kShelfX + LabCollisionLayout::kShelfWidth * 0.5f + 0.05f, 0.75f,
                                     LabScenes::kShelfZ - LabCollisionLayout::kShelfDepth * 0.5f - 0.02f});
    auto needle = PlaceLabProp(meterObject, "PotMeterNeedle", {0.0f, 0.0f, -0.02f});
    needle->AddComponent<PottedPlantMeter>();
}

} // namespace Gruvio
