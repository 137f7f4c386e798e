// The toys in the lab (see the header).
#include "games/plant_lab/scenes/PlaceToys.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/character/BopAnimation.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/chart_and_toys/AttachingFlower.h"
#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"
#include "games/plant_lab/chart_and_toys/PotatoBall.h"
#include "games/plant_lab/chart_and_toys/Storm.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabPlantShadow.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/ToyPuffs.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <cmath>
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

// [SECTION] Flowers, the ball and the storm ---------------------------------------------------------

// The flowers' looks: a daisy and a tulip, each standing on a stem (a branch) and as a blossom alone
// (a blob).
constexpr const char* kFlowerModels[][2] = {{"LabFlowerDaisy", "LabFlowerDaisyBlob"},
                                            {"LabFlowerTulip", "LabFlowerTulipBlob"}};
// The ball: its radius, its weight (so a kick of 4 to 20 sends it across the small room, not out of
// it) and its shadow's width at rest.
constexpr float kBallRadius = 0.25f, kBallMass = 2.5f, kBallShadowWidth = 0.55f;
// How far to either side of the plant's spot the ball does not lie (the plant's half width and the
// ball's).
constexpr float kBallClearOfPlant = 0.8f;
// Half the width of floor the upright view shows round the plant's spot at the ball's depth.
constexpr float kBallRangeHalfWidth = 1.9f;

engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve curve;
    for (const auto& [t, v] : keys) curve.AddKey(t, v);
    return curve;
}

std::function<Ref<GameObject>()> FlowerMaker(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub,
                                             const std::shared_ptr<ToyPuffs>& puffs) {
    std::vector<Ref<engine::Mesh>> branch, blob;
    for (const auto& pair : kFlowerModels) {
        auto stem = ScopedAssets::Load<engine::Mesh>(std::string("Models/") + pair[0] + ".mesh");
        auto blossom = ScopedAssets::Load<engine::Mesh>(std::string("Models/") + pair[1] + ".mesh");
        if (!stem) {
            engine::Debug::LogWarning(std::string("[Lab] No model Models/") + pair[0] +
                                      ".mesh; that flower is left out");
            continue;
        }
        branch.push_back(stem);
        blob.push_back(blossom ? blossom : stem);
    }
    auto picked = FindLabSound<SAEffect>(hub, "labToyFlowerPicked");
    auto attached = FindLabSound<SAEffect>(hub, "labToyFlowerAttached");
    auto material = ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat");
    engine::WeakRef<GameObject> scene = root;
    return [scene, branch, blob, picked, attached, material, puffs]() -> Ref<GameObject> {
        auto parent = scene.Lock();
        if (!parent) return nullptr;
        auto go = GamesKit::SceneBuilding::Child(parent, "Flower", Vector3(0.0f));
        go->SetLayer(parent->layer());
        // (a flower on the floor is the scripted sessions' "@Flower")
        go->SetTag("Flower");
        auto graphics = GamesKit::SceneBuilding::Child(go, "FlowerGraphics", Vector3(0.0f));
        graphics->SetLayer(parent->layer());
        graphics->AddComponent<engine::MeshFilter>()->SetSharedMesh(branch.empty() ? nullptr : branch.front());
        graphics->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        // It rocks gently on the floor.
        auto bop = go->AddComponent<BopAnimation>();
        bop->speed = 2.5f;
        bop->bopAmount = 6.0f;
        auto flower = go->AddComponent<AttachingFlower>();
        flower->branchMeshes = branch;
        flower->blobMeshes = blob;
        flower->attachedMaterial = material;
        flower->homeParent = parent->transform();
        // The room is small: a footstep within 1.4 picks it, and the lift-off rises 1.6 and comes 1.2 forward before it
        // flies on.
        flower->sqrTriggerDistance = 1.4f * 1.4f;
        flower->liftOffset = {0.0f, 1.6f, -1.2f};
        flower->floatingCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        flower->attachingCurveTiming = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        flower->attachingPointX = Keys({{0.0f, 0.0f}, {0.5f, 0.6f}, {1.0f, 1.0f}});
        flower->hitScaleXZ = Keys({{0.0f, 1.0f}, {0.08f, 1.35f}, {0.2f, 0.85f}, {0.35f, 1.05f}, {0.5f, 1.0f}});
        flower->hitScaleY = Keys({{0.0f, 1.0f}, {0.08f, 0.65f}, {0.2f, 1.15f}, {0.35f, 0.95f}, {0.5f, 1.0f}});
        // A flower laid while the child plays pops up in a poof.
        engine::WeakRef<GameObject> self = go;
        flower->playAppear = [puffs, self] {
            if (auto at = self.Lock()) puffs->Play("toy_appear", at->transform()->position(), 1.0f);
        };
        flower->playSound = [picked, attached](const char* name) {
            const auto& effect = std::string_view(name) == "labToyFlowerPicked" ? picked : attached;
            if (effect) AudioManager::PlayEffect(effect, 0.0f, 1.0f, 1.0f);
        };
        go->SetActive(false);
        return go;
    };
}

std::function<Ref<GameObject>(Vector3)> BallMaker(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub,
                                                  const std::shared_ptr<ToyPuffs>& puffs) {
    engine::WeakRef<GameObject> scene = root;
    auto collision = FindLabSound<SAEffect>(hub, "labToyCollision");
    return [scene, collision, puffs](Vector3 at) -> Ref<GameObject> {
        auto parent = scene.Lock();
        if (!parent) return nullptr;
        at.y = std::max(at.y, 0.0f) + kBallRadius;
        auto go = GamesKit::SceneBuilding::Child(parent, "PotatoBall", at);
        go->SetLayer(parent->layer());
        // (the ball is the scripted sessions' "@PotatoBall")
        go->SetTag("PotatoBall");
        auto graphics = PlaceLabProp(go, "LabPotatoBall", Vector3(0.0f));
        graphics->SetName("BallGraphics");
        auto body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(kBallMass);
        body->SetDrag(0.3f);
        body->SetAngularDrag(0.5f);
        auto sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(kBallRadius);
        auto ball = go->AddComponent<PotatoBall>();
        ball->graphicsTransform = graphics->transform();
        ball->meshFilter = graphics->GetComponent<engine::MeshFilter>();
        ball->radius = kBallRadius;
        ball->minX = -LabCollisionLayout::kRoomHalfWidth;
        ball->maxX = LabCollisionLayout::kRoomHalfWidth;
        ball->minZ = LabCollisionLayout::kFrontZ;
        ball->maxZ = LabCollisionLayout::kBackZ;
        ball->ceiling = LabCollisionLayout::kCeiling;
        ball->originalShadowSize = {kBallShadowWidth, LabPlantShadow::kThickness, kBallShadowWidth};
        ball->bounceScaleCurve = Keys({{0.0f, 0.0f}, {0.06f, -0.35f}, {0.16f, 0.2f}, {0.28f, -0.08f}, {0.4f, 0.0f}});
        ball->pickupScaleCurve = Keys({{0.0f, 1.0f}, {0.1f, 1.2f}, {0.25f, 1.1f}});
        // Narrower as it rises, to 0.6 of its width at the ceiling.
        ball->shadowScaleBasedOnBallY = Keys({{kBallRadius, 1.0f}, {LabCollisionLayout::kCeiling, 0.0f}});
        ball->playSound = [collision](const char*, Vector3 where, float volume) {
            if (collision) AudioManager::PlayEffect(collision, where, std::min(volume, 1.0f), 1.0f);
        };
        ball->currentPlant = [] {
            auto controller = SceneController::Current();
            return controller ? controller->currentPlant : nullptr;
        };
        ball->playHitParticles = [puffs](Vector3 where, float strength) { puffs->Play("ball_hit", where, strength); };
        return go;
    };
}

// The walking seedlings among the lab's seedlings (the sprouts by the plant's spot do not walk).
std::function<std::vector<Ref<CharacterPlant>>()> WalkingSeedlings(const Ref<GameObject>& root) {
    engine::WeakRef<SeedlingManager> weak;
    if (auto go = root->transform()->Find("Seedlings")) weak = go->gameObject()->GetComponent<SeedlingManager>();
    return [weak] {
        std::vector<Ref<CharacterPlant>> walking;
        auto manager = weak.Lock();
        if (!manager) return walking;
        for (const auto& seedling : manager->GetSeedlings())
            if (auto plant = seedling ? seedling->GetComponent<CharacterPlant>() : nullptr) walking.push_back(plant);
        return walking;
    };
}

void PlaceStorm(const Ref<GameObject>& root) {
    // A pane high on the back wall, dark until a flash lights it.
    auto go = GamesKit::SceneBuilding::Child(
        root, "Storm", {-1.2f, LabCollisionLayout::kCeiling - 1.3f, LabCollisionLayout::kBackZ - 0.05f});
    go->SetLayer(root->layer());
    go->transform()->SetLocalScale({2.6f, 1.1f, 1.0f});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    if (auto material = ScopedAssets::Load<engine::Material>("Materials/ColorOnlyMaterial.mat"))
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(*material));
    auto storm = go->AddComponent<Storm>();
    storm->gradient = engine::Gradient(
        {{engine::Color(0.55f, 0.6f, 0.85f, 1.0f), 0.0f}, {engine::Color(1.0f, 1.0f, 0.95f, 1.0f), 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}});
    storm->lightingAnimations = {
        Keys({{0.0f, 0.0f}, {0.05f, 1.0f}, {0.12f, 0.2f}, {0.2f, 0.9f}, {0.5f, 0.0f}}),
        Keys({{0.0f, 0.0f}, {0.08f, 0.8f}, {0.3f, 0.1f}, {0.35f, 1.0f}, {0.45f, 0.6f}, {0.8f, 0.0f}}),
    };
    auto thunder = LoadSoundEffect("labThunder");
    storm->thunderFx = [thunder](Vector3 at, float volume) {
        if (thunder) AudioManager::PlayEffect(thunder, at, volume, 1.0f);
    };
    storm->currentPlant = [] {
        auto controller = SceneController::Current();
        return controller ? controller->currentPlant : nullptr;
    };
    storm->seedlings = WalkingSeedlings(root);
}

void PlaceFlowersAndBall(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub, const Ref<ToyManager>& manager) {
    // The toys' puffs, made from the scene's particle hub when first played.
    auto puffs = std::make_shared<ToyPuffs>();
    manager->playParticles = [puffs](const char* name, Vector3 at, float strength) { puffs->Play(name, at, strength); };
    manager->makeFlower = FlowerMaker(root, hub, puffs);
    manager->makeBall = BallMaker(root, hub, puffs);
    // The flowers lie at the front of the toys' strip, where the plant walking by reaches them; the
    // ball towards its back, clear of the plant's walk.
    manager->ballMinDepth = 1.6f;
    manager->flowerMaxDepth = 1.2f;
    // Within the stretch the upright view shows round the plant's spot, and not straight behind the
    // plant's spot, where a finger going for the ball would take the plant.
    manager->ballRangeX = {LabScenes::kPlantX - kBallRangeHalfWidth, LabScenes::kPlantX + kBallRangeHalfWidth};
    manager->hidesBall = [](Vector3 at) {
        if (std::abs(at.x - LabScenes::kPlantX) < kBallClearOfPlant) return true;
        // A ball lying deeper than the plant may still be behind it on the line from the camera:
        // where that line crosses the plant's depth, it keeps the same clearance. The camera
        // stands where it is now or, once it has come to rest on the plant, level with its spot.
        auto camera = engine::Camera::main();
        if (!camera) return false;
        const Vector3 now = camera->transform()->position();
        if (at.z <= now.z) return false;
        for (const float eyeX : {now.x, LabScenes::kPlantX}) {
            const auto crossesAt = [&](float depth) { return eyeX + (at.x - eyeX) * (depth - now.z) / (at.z - now.z); };
            if (at.z > 0.0f && std::abs(crossesAt(0.0f) - LabScenes::kPlantX) < kBallClearOfPlant) return true;
        }
        return false;
    };
    // Not behind a shelf unit, which the plant walks round only at its ends.
    manager->reachable = [](Vector3 at) {
        const float half = LabCollisionLayout::kShelfWidth * 0.5f + 0.3f;
        for (float x : {LabScenes::kShelfX, LabCollisionLayout::kRightShelfX})
            if (std::abs(at.x - x) < half) return false;
        return true;
    };
}

} // namespace

void PlaceToys(const Ref<GameObject>& root, const Ref<LabAudioHub>& hub) {
    auto manager = PlaceMushrooms(root, hub);
    PlaceFlowersAndBall(root, hub, manager);
    PlaceCan(root, hub, manager);
    PlaceStorm(root);
}

} // namespace Gruvio
