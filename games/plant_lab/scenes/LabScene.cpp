// The lab scene, built in code (see the header).
//
// [SECTION] Shared pieces
// [SECTION] The room
// [SECTION] The interface
// [SECTION] The scene
// [SECTION] Registration
#include "games/plant_lab/scenes/LabScene.h"

#include "games/plant_lab/base/AppContentSelector.h"
#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/CameraManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/DeveloperMeters.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/scenes/BreedParts.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/GroundDeformer.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabFly.h"
#include "games/plant_lab/scenes/LooksParts.h"
#include "games/plant_lab/scenes/PlaceLabDetails.h"
#include "games/plant_lab/scenes/PlaceLabFloorAndFly.h"
#include "games/plant_lab/scenes/PlacePots.h"
#include "games/plant_lab/scenes/PlaceToys.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/ShellBridge.h"
#include "games/plant_lab/scenes/StationScene.h"
#include "games/plant_lab/scenes/TitleScenes.h"
#include "games/plant_lab/scenes/UprightLayout.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

void AssembleLab(const Ref<GameObject>& root);

// The greenhouse's warm air behind everything.
constexpr engine::Color kLabSky{0.98f, 0.88f, 0.74f, 1.0f};
// The camera: in front of the room, a little above the plant, looking slightly down into it.
constexpr Vector3 kCameraAt{0.0f, 1.7f, -5.2f};
constexpr Vector3 kCameraLooksAt{0.0f, 1.25f, 2.0f};
// The interface: 10 units across the screen's short side (its height on a wide screen).
constexpr float kUiHalfHeight = 5.0f;

using GamesKit::SceneBuilding::Child;

// [SECTION] The room -------------------------------------------------------------------------------

void BuildRoom(const Ref<GameObject>& root, const Ref<LabController>& controller) {
    using namespace LabScenes;
    PlaceLabProp(root, "LabRoom", Vector3(0.0f), SceneLayer("Floor", 0));
    auto shelf = PlaceLabProp(root, "LabShelf", {kShelfX, 0.0f, kShelfZ}, SceneLayer("Shelf", 0));
    auto rightShelf =
        PlaceLabProp(root, "LabShelf", {LabCollisionLayout::kRightShelfX, 0.0f, kShelfZ}, SceneLayer("Shelf", 0));
    rightShelf->SetName("LabShelfRight");
    // The floor, the shelves' boards and the walls the plant walks, lands and bumps on.
    BuildLabCollisions(root, shelf, rightShelf);
    for (int i = 0; i < 3; ++i)
        PlaceLabProp(root, "LabPot", {kPotXs[i], kShelfTop, kShelfZ}, SceneLayer("Pot", 0))
            ->SetName("Pot" + std::to_string(i));

    auto spot = Child(root, "PlantSpot", {kPlantX, 0.0f, 0.0f});
    controller->plantSpot = spot->transform();
}

// The five station places along the back wall, shut until their stations come, and the can the
// first visit's tour ends on.
void BuildStationPlaces(const Ref<GameObject>& root, const Ref<LabController>& controller) {
    using namespace LabScenes;
    for (int i = 0; i < kStationPlaces; ++i) {
        auto place = Child(root, "StationPlace" + std::to_string(i), {kStationXs[i], 0.0f, kStationZ});
        place->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, kStationTurns[i], 0.0f));
        // Its pedestal first: the child a held finger squeezes.
        PlaceLabProp(place, "LabStationPlace", Vector3(0.0f), 0);
        auto box = place->AddComponent<engine::BoxCollider>();
        box->SetSize({1.0f, 1.1f, 1.0f});
        box->SetCenter({0.0f, 0.55f, 0.0f});
        auto station = place->AddComponent<LabWorkStation>();
        station->collider = box;
        station->toolScene = kStationScenes[i];
        // Held, it squashes down and out a little from its foot; let go, it springs back.
        station->onPressScaleCurve.translationX = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.1f);
        station->onPressScaleCurve.translationY = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.82f);
        station->onPressScaleCurve.translationZ = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.1f);
        // (the lamp of the one behind the plant's right is the scripted sessions' "@StationPlace")
        if (i == 2) Child(place, "Lamp", {0.0f, 0.95f, 0.0f})->SetTag("StationPlace");
        // (and the nutrition station's the sessions' "@NutritionPlace")
        if (i == 3) Child(place, "NutritionSpot", {0.0f, 0.95f, 0.0f})->SetTag("NutritionPlace");
        // (the cross-breed station's the sessions' "@CrossBreedPlace")
        if (i == 1) Child(place, "CrossBreedSpot", {0.0f, 0.95f, 0.0f})->SetTag("CrossBreedPlace");
        // (and the water tank's the sessions' "@WaterTankPlace")
        if (i == 4) Child(place, "WaterTankSpot", {0.0f, 0.95f, 0.0f})->SetTag("WaterTankPlace");
        controller->workStations.push_back(station);
    }
    auto can = PlaceLabProp(root, "LabWateringCan", {kCanX, 0.0f, kCanZ}, 0);
    can->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 25.0f, 0.0f));
    controller->wateringCan = can->transform();
}

// [SECTION] The interface --------------------------------------------------------------------------

// [SECTION] The scene ------------------------------------------------------------------------------

Ref<engine::Camera> BuildMainCamera(const Ref<GameObject>& root) {
    auto go = Child(root, "Main Camera", kCameraAt);
    go->SetTag("MainCamera");
    go->transform()->LookAt(kCameraLooksAt);
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kLabSky);
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(60.0f);
    // The lab plays upright: the narrower the screen, the wider the view, so that about 4 units of
    // the room show across it at the plant's depth (the packet beside the plant, the pots' shelf a
    // walk away).
    UprightLayout::FitViewAcross(camera, 72.0f, 52.0f);
    return camera;
}

Ref<engine::Camera> BuildGuiCamera(const Ref<GameObject>& root, int uiLayer) {
    auto go = Child(root, "GuiCamera", {0.0f, 0.0f, -100.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(UprightLayout::InterfaceHalfHeight(kUiHalfHeight));
    camera->SetCullingMask(1 << uiLayer);
    camera->SetDepth(1.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(20.0f);
    return camera;
}

} // namespace

std::string ScenePath(std::string_view name) {
    return std::string(LabScenes::kSceneFolder) + std::string(name) + LabScenes::kSceneExtension;
}

void BuildLabScene() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(LabScenes::kLab);
    GamesKit::ScopedSceneRoot::Add(root, kStaticsScope, &AssembleLab);
}

namespace {

void AssembleLab(const Ref<GameObject>& root) {
    // (the frame services wake once the scene is assembled)
    const SceneStart start = BuildSceneStart(root);
    const auto& services = start.services;
    const auto& cameras = start.cameras;
    const auto& general = start.general;
    const int uiLayer = SceneLayer("UI", 5);
    auto labHub = start.hubs->AddComponent<LabAudioHub>();
    labHub->general = general;
    labHub->LoadSounds();

    auto main = BuildMainCamera(root);
    AddTouchLibrary(*services, main);
    // The scene's cover over the main camera's picture (the fades in and out).
    main->gameObject()->AddComponent<FadeQuad>();
    auto rig = main->gameObject()->AddComponent<LabCamera>();
    rig->camera = main;
    rig->SetDampsCeilRotation(true);
    rig->keepStartViewBottom = true;
    auto pan = main->gameObject()->AddComponent<LabCameraController>();
    pan->labCamera = rig;

    AddSceneSun(root, engine::Color(0.55f, 0.5f, 0.47f, 1.0f));

    auto controllerObject = Child(root, "LabController");
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<LabController>();
    controller->camera = main;
    controller->audioHub = labHub;
    controller->labCameraController = pan;
    controller->tutorialManager = controllerObject->AddComponent<TutorialManager>();

    BuildRoom(root, controller);
    BuildStationPlaces(root, controller);
    // The pots' plants, their manager and the meter.
    PlacePots(root, labHub);
    // The blob shadows, the shelves' give and the wall clock.
    PlaceLabDetails(root, main);
    // The floor that dents under a dragging finger, the shelves' shadows and the fly.
    PlaceLabFloorAndFly(root, controller);
    PlaceToys(root, labHub);

    auto ui = BuildGuiCamera(root, uiLayer);
    controller->guiCamera = ui;
    controller->backButton = BuildSceneBackButton(ui, uiLayer, true, "Lab");
    // The chart hanging from the top edge: pulled down, it opens the chart scene.
    controller->chartOpener = PlaceChartOpener(root, ui, uiLayer);
    cameras->mainCamera = main;
    cameras->guiCamera = ui;

    // The ambience snippets of this build's edition.
    auto music = Child(controllerObject, "MusicSnippets");
    auto selector = music->AddComponent<AppContentSelector>();
    auto snippets = music->AddComponent<AmbienceSnippetsContent>();
    snippets->contentType = AppContentSelector::GetAppContentType();
    selector->contents = {snippets};
    controller->musicSnippets = selector;

    // The developer's gauges, in developer mode only.
    PlaceDeveloperMeters(*root);

    controllerObject->SetActive(true);
    services->SetActive(true);
}

} // namespace

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterLabScenes() {
    RegisterSceneControllers();
    engine::SceneManager::RegisterScene(ScenePath(LabScenes::kLab), [](engine::Scene) { BuildLabScene(); });
    RegisterTitleScenes();
    RegisterChartScene();
    RegisterStationScenes();
}

void RegisterSceneControllers() {
    UpdatePriorityHub::RegisterManagedType<SceneController>();
    UpdatePriorityHub::RegisterManagedType<LabController>();
    UpdatePriorityHub::RegisterManagedType<LabCamera>();
    UpdatePriorityHub::RegisterManagedType<LabCameraController>();
    UpdatePriorityHub::RegisterManagedType<TutorialManager>();
    UpdatePriorityHub::RegisterManagedType<LabWorkStation>();
    UpdatePriorityHub::RegisterManagedType<GroundDeformer>();
    UpdatePriorityHub::RegisterManagedType<Fly>();
}

} // namespace Gruvio
