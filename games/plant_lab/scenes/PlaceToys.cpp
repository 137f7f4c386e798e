// The toys in the lab (see the header).
#include "games/plant_lab/scenes/PlaceToys.h"

#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/SceneParts.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The mushrooms' sizes on the floor, small to large.
constexpr float kMushroomScales[] = {0.7f, 1.0f, 1.45f};
// The cistern hangs over the can's place.
constexpr float kCisternHeight = 1.9f;
// The can's place on the right shelf, and the spout's place in the can's frame.
constexpr float kCanShelfX = 3.4f;

bool InMainView(Vector3 at) {
    auto cam = engine::Camera::main();
    if (!cam) return false;
    const Vector3 v = cam->WorldToViewportPoint(at);
    return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

Ref<ToyManager> PlaceMushrooms(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub) {
    auto managerObject = GamesKit::SceneBuilding::Child(root, "ToyManager");
    auto manager = managerObject->AddComponent<ToyManager>();
    // The floor in front of the station places, behind the strip the plant walks along at the
    // front; the middle behind the plant's spot stays clear.
    manager->minMaxToySpawnX = {-4.6f, 4.6f};
    manager->minMaxToySpawnY = {1.1f, 2.0f};
    manager->clearHalfWidth = 0.8f;
    manager->clearDepth = 1.5f;
    engine::WeakRef<GameObject> scene = root;
    manager->makeMushroom = [scene](ExplodingMushroom::Size size) -> Ref<GameObject> {
        auto parent = scene.Lock();
        if (!parent) return nullptr;
        auto go = PlaceLabProp(parent, "LabMushroom", Vector3(0.0f));
        go->SetName("Mushroom");
        go->transform()->SetLocalScale(Vector3(kMushroomScales[static_cast<int>(size)]));
        go->AddComponent<ExplodingMushroom>()->size = size;
        return go;
    };
    // The room's floor is flat at height 0.
    manager->floorAt = [](float x, float z, Vector3& hit) {
        hit = {x, 0.0f, z};
        return true;
    };
    manager->inView = &InMainView;
    manager->playSound = LabSoundAt(hub);
    manager->currentPlant = [] {
        auto controller = SceneController::Current();
        return controller ? controller->currentPlant : nullptr;
    };
    return manager;
}

// The water's surface in the can's opening, drawn with the liquid shader.
Ref<LiquidCondiment> PlaceCanWater(const Ref<GameObject>& canObject) {
    LiquidCondiment::RegisterShader();
    auto water = PlaceLabProp(canObject, "LabCanWater", {0.0f, 0.38f, 0.0f}, -1,
                              engine::MakeRef<engine::Material>(engine::Shader::Find(LiquidCondiment::kShader)));
    return water->AddComponent<LiquidCondiment>();
}

void PlaceCan(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub, const Ref<ToyManager>& manager) {
    auto canTransform = root->transform()->Find("LabWateringCan");
    if (!canTransform) {
        engine::Debug::LogWarning("[Lab] No watering can LabWateringCan in the lab; the can stays out");
        return;
    }
    auto canObject = canTransform->gameObject();
    // The can stands on the right shelf's near end, in view beside the plant, its spout (the model's
    // -x as the lab shows it) towards the pots.
    canTransform->SetPosition({kCanShelfX, LabScenes::kShelfTop, LabScenes::kShelfZ});
    canTransform->SetRotation(engine::Quat::Euler(0.0f, 0.0f, 0.0f));
    // (the can and the spot over the middle pot a carried can pours from are the scripted
    // sessions' "@WateringCan" and "@PourSpot")
    canObject->SetTag("WateringCan");
    GamesKit::SceneBuilding::Child(
        root, "PourSpot", {LabScenes::kPotXs[1] + 0.45f, LabScenes::kShelfTop + 1.2f, LabScenes::kShelfZ - 0.6f})
        ->SetTag("PourSpot");
    auto box = canObject->AddComponent<engine::BoxCollider>();
    // A little larger than the can, for small fingers.
    box->SetSize({1.2f, 0.9f, 0.9f});
    box->SetCenter({0.1f, 0.3f, 0.0f});
    auto can = canObject->AddComponent<WateringCan>();
    can->touchCollider = box;
    if (auto gameManager = GameManager::Instance()) can->data = gameManager->applicationDataManager;
    for (int i = 0; i < 3; ++i)
        if (auto go = root->transform()->Find("PottedPlant" + std::to_string(i)))
            if (auto plant = go->gameObject()->GetComponent<PottedPlant>()) can->pottedPlants.push_back(plant);
    can->potRowHeight = LabScenes::kShelfTop;
    can->carryDepth = LabScenes::kShelfZ - 0.6f;
    can->playSound = LabSoundAt(hub);
    // The water inside, sloshing as the can is carried and tipped, standing with its level.
    can->liquid = PlaceCanWater(canObject);
    // The pouring loop, asked for each frame of pouring at the spout.
    auto loop = FindLabSound<SALoop>(hub, "labWateringCanWaters");
    auto source = std::make_shared<Ref<SASource>>();
    can->whilePouring = [loop, source](Vector3 at) {
        if (loop) *source = AudioManager::PlayLoop(loop, *source, at);
    };
    can->onPouring = [source](bool on) {
        if (!on) *source = nullptr;
    };

    auto cisternObject =
        PlaceLabProp(root, "LabCistern", canTransform->position() + Vector3(0.0f, kCisternHeight, 0.3f));
    cisternObject->SetName("Cistern");
    auto cistern = cisternObject->AddComponent<Cistern>();
    cistern->can = can;
    engine::WeakRef<WateringCan> weakCan = can;
    cistern->canIsHome = [weakCan] {
        auto c = weakCan.Lock();
        return c && c->idle();
    };
    auto drop = FindLabSound<SAEffect>(hub, "labWaterDrop");
    engine::WeakRef<GameObject> weakCistern = cisternObject;
    cistern->playDrop = [drop, weakCistern](float pitch) {
        auto at = weakCistern.Lock();
        if (drop && at && InMainView(at->transform()->position()))
            AudioManager::PlayEffect(drop, at->transform()->position(), 1.0f, pitch);
    };
    manager->cistern = cistern;
}

} // namespace

void PlaceToys(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub) {
    PlaceCan(root, hub, PlaceMushrooms(root, hub));
}

} // namespace Gruvio
