// The nutrition station's scene and controller (see the header).
//
// [SECTION] The controller
// [SECTION] The station's data
// [SECTION] The scene
#include "games/plant_lab/scenes/NutritionScene.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/chart_and_toys/Spider.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/PlaceSpider.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/StationScene.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

// [SECTION] The controller ---------------------------------------------------------------------------

Ref<NutritionController> NutritionController::Current() { return SceneController::Current().As<NutritionController>(); }

std::shared_ptr<CharacterNutritionController> NutritionController::behaviour() const {
    return currentPlant ? currentPlant->GetCharacterSceneController<CharacterNutritionController>() : nullptr;
}

void NutritionController::SetCurrentPlant(int plantId) {
    WorkStationController::SetCurrentPlant(plantId);
    if (!currentPlant) return;
    currentPlant->SetLocomotion(std::make_shared<TouchLocomotion>());
    auto station = std::make_shared<CharacterNutritionController>();
    station->containers = containers;
    station->potTransform = potTransform;
    station->shelfTransform = shelfTransform;
    // An evolving plant holds still until its seed is out. Only a running flow holds it: one that
    // never started (its type refused) lets the plant go on at once.
    station->evolutionWaiting = [] {
        auto manager = EvolutionManager::Current();
        return manager && manager->flow.state() != EvolutionFlow::FlowState::None &&
               manager->flow.IsWaitingForSeedSpawn();
    };
    currentPlant->SetCharacterSceneController(station);
    _mouthCheckFrames = 1;
    // The shaker of the food the plant likes is tagged for the scripted fingers of headless runs.
    const auto& liked = currentPlant->blueprint ? currentPlant->blueprint->likedNutrients : std::vector<NutrientType>{};
    for (const auto& container : containers)
        if (container && !liked.empty() && container->nutrientType == liked.front())
            container->gameObject()->SetTag("LikedShaker");
}

void NutritionController::Tick() {
    WorkStationController::Tick();
    if (_mouthCheckFrames < 0) return;
    if (_mouthCheckFrames-- > 0) return;
    // One frame after the plant was placed, if this station still runs.
    auto manager = GameManager::Instance();
    if (manager && manager->currentSceneController.get() == this) AddMouthReceivers();
}

void NutritionController::AddMouthReceivers() {
    if (!currentPlant) return;
    bool any = false;
    for (const auto& mouth : currentPlant->gameObject()->GetComponentsInChildren<MouthAccessory>()) {
        if (!mouth) continue;
        AddMouthReceiver(mouth, mouth->transform());
        any = true;
    }
    if (!any) AddMouthReceiver(nullptr, currentPlant->transform());
}

Ref<MouthReceiver> NutritionController::AddMouthReceiver(const Ref<MouthAccessory>& mouth,
                                                         const Ref<engine::Transform>& parent) {
    auto root = gameObject()->transform()->parent();
    auto go = GameObject::Create("MouthReceiver");
    if (root) go->transform()->SetParent(root, false);
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto receiver = go->AddComponent<MouthReceiver>();
    receiver->floorY = currentCharacterAttachPoint ? currentCharacterAttachPoint->position().y : 0.0f;
    receiver->depthZ = currentCharacterAttachPoint ? currentCharacterAttachPoint->position().z : 0.0f;
    receiver->Initialize(mouth, currentPlant, parent, behaviour());
    return receiver;
}

Ref<ShakeableContainer> NutritionController::GetHeldContainer() const {
    for (const auto& container : containers)
        if (container && container->IsHeld()) return container;
    return nullptr;
}

void NutritionController::Destroy() {
    containers.clear();
    potTransform = nullptr;
    shelfTransform = nullptr;
    labDoor = nullptr;
    WorkStationController::Destroy();
}

// [SECTION] The station's data -----------------------------------------------------------------------

std::vector<ContainerSetting> LoadContainerSettings() {
    std::string text, error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(NutritionController::kSettingsPath))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    if (text.empty()) {
        engine::Debug::LogWarning(std::string("[Nutrition] No ") + NutritionController::kSettingsPath +
                                  " in the game's content; the usual shelf");
        return DefaultContainerSettings();
    }
    std::vector<std::string> problems;
    auto settings = ReadContainerSettings(text, &problems);
    for (const auto& problem : problems) engine::Debug::LogWarning("[Nutrition] " + problem);
    return settings;
}

// [SECTION] The scene --------------------------------------------------------------------------------

namespace {

// The shelf behind the plant, its board's top at kShelfTop; the pot's soil level with the floor.
constexpr float kShelfZ = 2.2f, kShelfTop = 2.75f;
constexpr float kShakerHeight = 0.9f;
constexpr float kCrumbRadius = 0.07f;
// How far a held shaker is pushed toward the eye, in hundredths of the depth range.
constexpr float kHeldShakerPush = 5.0f;

std::string ModelFor(const char* kind, NutrientType type) { return std::string(kind) + std::string(ToString(type)); }

// The crumb a shaker copies into its pool: kept inactive under the root.
Ref<GameObject> BuildCrumbTemplate(const Ref<GameObject>& root, NutrientType type, const ContainerSetting& setting) {
    auto go = Child(root, ModelFor("CrumbTemplate", type));
    go->SetActive(false);
    auto falling = PlaceLabProp(go, ModelFor("NutritionCrumb", type), {0.0f, 0.0f, 0.0f});
    auto rot = PlaceLabProp(go, "NutritionCrumbRot", {0.0f, -kCrumbRadius * 0.8f, 0.0f});
    auto sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kCrumbRadius);
    auto body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    body->SetDrag(0.2f);
    auto piece = go->AddComponent<NutrientPiece>();
    piece->type = type;
    const engine::Color& crumb = setting.crumb;
    piece->particleColors = {crumb, engine::Color(crumb.r * 0.7f, crumb.g * 0.7f, crumb.b * 0.7f, crumb.a),
                             engine::Color::Lerp(crumb, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.3f)};
    piece->fallingGraphics = falling;
    piece->decayGraphics = rot;
    piece->floorLayer = std::max(0, LayerMask::NameToLayer("Floor"));
    return go;
}

// The shaker's animator: at rest its body stands still; held ("active") it breathes, a little
// taller and narrower and back twice a second, eager to sprinkle; let go it settles in a tenth of
// a second.
void AddShakerAnimator(const Ref<GameObject>& shaker) {
    const auto smooth = [](std::vector<engine::Keyframe> keys) {
        return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
    };
    auto rest = engine::MakeRef<engine::AnimationClip>();
    rest->SetName("ShakerRest");
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        rest->SetCurve("ShakerBody", axis, smooth({{0.0f, 1.0f}, {0.1f, 1.0f}}));
    auto held = engine::MakeRef<engine::AnimationClip>();
    held->SetName("ShakerActive");
    held->SetWrapMode(engine::WrapMode::Loop);
    for (const char* axis : {"localScale.x", "localScale.z"})
        held->SetCurve("ShakerBody", axis, smooth({{0.0f, 1.0f}, {0.25f, 0.97f}, {0.5f, 1.0f}}));
    held->SetCurve("ShakerBody", "localScale.y", smooth({{0.0f, 1.0f}, {0.25f, 1.05f}, {0.5f, 1.0f}}));
    auto controller = engine::MakeRef<engine::AnimatorController>();
    controller->SetName("ShakerAnimator");
    controller->parameters().push_back(
        {ShakeableContainer::kActiveParameter, engine::AnimatorControllerParameterType::Bool});
    controller->AddClip(rest);
    controller->AddClip(held);
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base Layer";
    const auto state = [](const char* name, const char* clip, const char* to, engine::AnimatorConditionMode mode) {
        engine::AnimatorStateDefinition s;
        s.name = name;
        s.clip = clip;
        engine::AnimatorTransition t;
        t.to = to;
        t.duration = 0.1f;
        t.fixedDuration = true;
        t.conditions.push_back({ShakeableContainer::kActiveParameter, mode, 0.0f});
        s.transitions.push_back(t);
        return s;
    };
    layer.states.push_back(state("Rest", "ShakerRest", "Active", engine::AnimatorConditionMode::If));
    layer.states.push_back(state("Active", "ShakerActive", "Rest", engine::AnimatorConditionMode::IfNot));
    layer.defaultState = "Rest";
    controller->layers().push_back(layer);
    shaker->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
}

Ref<ShakeableContainer> BuildShaker(const Ref<GameObject>& root, const Ref<GameObject>& shelf,
                                    const ContainerSetting& setting) {
    const NutrientType type = setting.nutrient;
    auto go = Child(shelf, ModelFor("Shaker", type),
                    {setting.shelfX, kShelfTop - shelf->transform()->localPosition().y, 0.0f});
    go->SetTag(ModelFor("Shaker", type));
    // The jar stands on a body the shaker's animator breathes while it is held.
    auto body = Child(go, "ShakerBody");
    auto mesh = PlaceLabProp(body, ModelFor("NutritionShaker", type), {0.0f, 0.0f, 0.0f});
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, kShakerHeight * 0.5f, 0.0f});
    box->SetSize({0.7f, kShakerHeight + 0.2f, 0.7f});
    AddShakerAnimator(go);
    auto shaker = go->AddComponent<ShakeableContainer>();
    shaker->nutrientType = type;
    shaker->audioIndex = setting.audioIndex;
    shaker->touchCollider = box;
    shaker->meshTransform = mesh->transform();
    // Its body stretches as it is shaken along its length and squashes as it turns back.
    auto scaler = mesh->AddComponent<SquashAndStretch>();
    scaler->lengthWobble = engine::AnimationCurve{{{0.0f, -0.18f}, {0.5f, 0.0f}, {1.0f, 0.18f}}};
    scaler->thicknessWobble = engine::AnimationCurve{{{0.0f, 0.12f}, {0.5f, 0.0f}, {1.0f, -0.1f}}};
    shaker->scaler = scaler;
    // Held, it draws in front of the plant and the pot it is shaken over.
    shaker->maxZ = kHeldShakerPush;
    for (const auto& renderer : mesh->GetComponentsInChildren<engine::Renderer>(true))
        if (renderer) shaker->zPushRenderers.push_back(renderer);
    for (float x : {-0.12f, 0.0f, 0.12f})
        shaker->nutrientSpawnPositions.push_back(Child(go, "Spout", {x, kShakerHeight + 0.05f, 0.0f})->transform());
    shaker->nutrientTemplate = BuildCrumbTemplate(root, type, setting);
    shaker->poolParent = root->transform();
    // The flight home: out and down quickly, settling at the end; from above it dips a little past.
    shaker->xReturnCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    shaker->yReturnCurve = engine::AnimationCurve{{{0.0f, 0.0f}, {0.6f, 1.08f}, {1.0f, 1.0f}}};
    shaker->yReturnCurveWhenAboveTarget = engine::AnimationCurve{{{0.0f, 0.0f}, {0.7f, 1.05f}, {1.0f, 1.0f}}};
    shaker->xIntroMove = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);
    shaker->yIntroMove =
        engine::AnimationCurve{{{0.0f, 0.0f}, {0.3f, 0.12f}, {0.6f, 0.0f}, {0.8f, 0.04f}, {1.0f, 0.0f}}};
    return shaker;
}

// The little lab door in the interface's top right corner, across from the back button and above
// the shelf and the plant: the door the child came through, shown small. A tap on it goes back to
// the lab, while no shaker is held and no evolution runs.
Ref<OnTapReturn> BuildLabDoor(const StationScene& scene, const Ref<NutritionController>& controller) {
    if (!scene.guiCamera) return nullptr;
    constexpr float kSize = 1.3f, kMargin = 0.35f;
    const float half = kSize * 0.5f;
    auto door = Child(scene.guiCamera->gameObject(), "LabDoor", {0.0f, 0.0f, 5.0f});
    door->SetLayer(scene.uiLayer);
    // Tagged for the scripted fingers of headless runs.
    door->SetTag("LabDoor");
    auto anchor = door->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = scene.guiCamera;
    anchor->XAnchor = ViewportAnchor::Right;
    anchor->YAnchor = ViewportAnchor::Top;
    anchor->Anchor = {-(kMargin + half), -(kMargin + half)};
    anchor->CorrectPosition();
    // (the model is about 1.05 high, standing on its foot)
    auto model = PlaceLabProp(door, "LabStationPlace", {0.0f, -half, 0.0f}, scene.uiLayer);
    model->transform()->SetLocalScale(Vector3(kSize / 1.05f));
    auto box = door->AddComponent<engine::BoxCollider>();
    box->SetSize({kSize, kSize, 2.0f});
    auto tap = door->AddComponent<OnTapReturn>();
    tap->_collider = box;
    tap->camera = scene.guiCamera;
    engine::WeakRef<NutritionController> weak(controller);
    tap->holdsBack = [weak] {
        auto station = weak.Lock();
        if (!station || station->GetHeldContainer()) return true;
        auto evolution = EvolutionManager::Current();
        return evolution && evolution->flow.state() != EvolutionFlow::FlowState::None;
    };
    return tap;
}

void AssembleNutritionStation(const Ref<GameObject>& root) {
    // Further back than the other stations: a fast plant runs from x -3.5 to 4.5 in view.
    StationLayout layout;
    layout.cameraAt = {0.5f, 2.4f, -11.0f};
    layout.cameraLooksAt = {0.5f, 2.5f, 2.0f};
    layout.plantScale = 1.8f;
    auto scene = BeginStationScene<NutritionController, NutritionAudioHub>(root, layout);
    auto controller = scene.controller.As<NutritionController>();

    // The wide pot the plant stands in: its soil at the floor.
    auto pot = Child(root, "Pot", {0.5f, 0.0f, 0.0f});
    PlaceLabProp(pot, "NutritionPot", {0.0f, -1.0f, 0.0f});
    // The shelf of shakers behind.
    auto shelf = Child(root, "Shelf", {0.0f, kShelfTop, kShelfZ});
    PlaceLabProp(shelf, "NutritionShelf", {0.0f, -kShelfTop, 0.0f});
    std::vector<Ref<ShakeableContainer>> shakers;
    for (const auto& setting : LoadContainerSettings()) shakers.push_back(BuildShaker(root, shelf, setting));
    // The spider on the floor at the left, startled by a shaker landing home.
    auto spider = PlaceSpider(root, {-1.9f, 0.0f, 0.9f});
    if (spider) spider->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 160.0f, 0.0f));
    for (const auto& shaker : shakers) {
        engine::WeakRef<Spider> weak = spider;
        shaker->OnShake.push_back([weak](float force) {
            if (auto s = weak.Lock()) s->Surprise(force);
        });
    }
    if (controller) {
        controller->containers = shakers;
        controller->potTransform = pot->transform();
        controller->shelfTransform = shelf->transform();
        controller->labDoor = BuildLabDoor(scene, controller);
    }
    EndStationScene(scene);
}

} // namespace

void RegisterNutritionScene() {
    UpdatePriorityHub::RegisterManagedType<NutritionController>();
    RegisterOnTapReturn();
    RegisterNutrition();
    RegisterStationScene(NutritionController::kSceneName, &AssembleNutritionStation);
}

} // namespace Gruvio
