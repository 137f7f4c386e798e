// The work-station scenes' shared parts and their registration (see the header).
//
// [SECTION] The interface
// [SECTION] The shared parts
// [SECTION] Registration
#include "games/plant_lab/scenes/StationScene.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/CameraManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/scenes/BreedParts.h"
#include "games/plant_lab/scenes/CloningStation.h"
#include "games/plant_lab/scenes/CrossBreedStation.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/GrowLightStation.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/LooksParts.h"
#include "games/plant_lab/scenes/NutritionScene.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/UprightLayout.h"
#include "games/plant_lab/scenes/WaterTankStation.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

// The interface: 10 units across the screen's short side (as in the lab).
constexpr float kStationUiHalfHeight = 5.0f;

// [SECTION] The interface ---------------------------------------------------------------------------

Ref<engine::Camera> BuildStationGuiCamera(const Ref<GameObject>& root, int uiLayer) {
    // With the root at the origin, this camera stands at z -100 and sees from -99.9 to -80, well
    // away from the room around 0. The back button, 5 units ahead of it, falls inside that range.
    auto go = Child(root, "GuiCamera", {0.0f, 0.0f, -100.0f});
    auto camera = go->AddComponent<engine::Camera>();
    // Clearing depth alone leaves the room's picture standing under the interface; the camera
    // depth of 1 set below draws this camera after those of a lower depth.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(UprightLayout::InterfaceHalfHeight(kStationUiHalfHeight));
    // The mask holds one bit per layer: uiLayer 5 gives 32, so just that layer is drawn.
    camera->SetCullingMask(1 << uiLayer);
    camera->SetDepth(1.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(20.0f);
    return camera;
}

// [SECTION] The shared parts ------------------------------------------------------------------------

Ref<engine::Camera> BuildStationCamera(const Ref<GameObject>& root, const StationLayout& layout) {
    auto go = Child(root, "Main Camera", layout.cameraAt);
    go->SetTag("MainCamera");
    // The aim is taken from the placed position: by default from (0, 1.6, -6) to (0, 1.2, 2), a
    // drop of 0.4 over 8 units, or about 3 degrees downwards.
    go->transform()->LookAt(layout.cameraLooksAt);
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(layout.sky);
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(80.0f);
    UprightLayout::FitViewAcross(camera, 72.0f, 52.0f);
    return camera;
}

} // namespace

// Parts are built in the order they lean on each other: services and managers, then the room's
// camera, then the interface. The controller object and the services are returned inactive, so a
// caller can fill in the rest before EndStationScene starts them.
StationScene BuildStationParts(const Ref<GameObject>& root, const StationLayout& layout) {
    StationScene scene;
    scene.root = root;
    const SceneStart start = BuildSceneStart(root);
    scene.services = start.services;
    scene.hubs = start.hubs;
    scene.general = start.general;
    const auto& cameras = start.cameras;
    // The station zoom settles softly at both ends.
    start.curves->CameraZoomCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The same layer number goes to the interface camera's mask and to the back button; if they
    // differed, the button would not be drawn.
    scene.uiLayer = SceneLayer("UI", 5);

    scene.camera = BuildStationCamera(root, layout);
    // Added here and not in BuildSceneStart because it needs the station's camera; the services
    // are still inactive at this point.
    AddTouchLibrary(*scene.services, scene.camera);
    scene.camera->gameObject()->AddComponent<FadeQuad>();
    scene.labCamera = scene.camera->gameObject()->AddComponent<LabCamera>();
    scene.labCamera->camera = scene.camera;
    scene.cameraController = scene.camera->gameObject()->AddComponent<WorkStationCameraController>();
    scene.cameraController->labCamera = scene.labCamera;
    // In the room's units: 2 nearer as the scene opens (as the lab's camera comes back close on the
    // plant), 1.6 back as it goes.
    scene.cameraController->zoomInOffset = 2.0f;
    scene.cameraController->zoomOutOffset = 1.6f;

    AddSceneSun(root, engine::Color(0.55f, 0.5f, 0.47f, 1.0f));
    BuildLabCollisions(root, nullptr, nullptr, layout.ceiling);
    // An empty marker: no plant is made here. The controller gets this transform in
    // ConnectStationController.
    scene.attachPoint = Child(root, "CharacterAttachPoint", layout.plantAt)->transform();

    // Must come before the back button, which is made as a child of this camera and anchored to
    // its view.
    scene.guiCamera = BuildStationGuiCamera(root, scene.uiLayer);
    // (the back button is grown in on the controller's first tick)
    scene.backButton = BuildSceneBackButton(scene.guiCamera, scene.uiLayer, false, "Station");
    // The camera manager was made before either camera existed, so both are handed to it now.
    cameras->mainCamera = scene.camera;
    cameras->guiCamera = scene.guiCamera;

    scene.controllerObject = Child(root, "StationController");
    // Off before BeginStationScene adds the controller to it, so that the controller's scale,
    // cameras and hub are filled in before it wakes.
    scene.controllerObject->SetActive(false);

    auto evolution = Child(root, "EvolutionManager");
    scene.evolution = evolution->AddComponent<EvolutionManager>();
    scene.evolution->camera = scene.camera;
    // With the plant at the origin the seed hangs at (0, 2, -1.2): above the plant and nearer the
    // camera, which stands at z -6. The manager's own object is not moved, so the layout's numbers
    // hold unchanged for its child.
    scene.evolution->seed = PlaceLabProp(evolution, "EvolutionSeed", layout.plantAt + Vector3(0.0f, 2.0f, -1.2f));
    if (scene.evolution->seed) {
        // Tagged for the scripted fingers of headless runs.
        scene.evolution->seed->SetTag("EvolutionSeed");
        scene.evolution->seed->SetActive(false);
    }
    return scene;
}

// Call this after the parts are built and before EndStationScene, since the controller wakes there
// and needs these fields. The hub and controller are recorded in the scene even when the
// controller is null; the rest is then skipped.
void ConnectStationController(StationScene& scene, const Ref<WorkStationController>& controller,
                              const Ref<SceneAudioHub>& hub) {
    scene.hub = hub;
    scene.controller = controller;
    if (!controller) return;
    controller->camera = scene.camera;
    controller->guiCamera = scene.guiCamera;
    controller->audioHub = hub;
    controller->cameraController = scene.cameraController;
    controller->currentCharacterAttachPoint = scene.attachPoint;
    controller->backButton = scene.backButton;
    // The link back: the evolution manager was built before there was a controller to give it.
    if (scene.evolution) scene.evolution->controller = controller;
}

void EndStationScene(const StationScene& scene) {
    // The controller goes first, so that it is awake by the time the update manager and the touch
    // system start running.
    if (scene.controllerObject) scene.controllerObject->SetActive(true);
    if (scene.services) scene.services->SetActive(true);
}

// [SECTION] Registration ----------------------------------------------------------------------------

void RegisterStationScene(const char* name, StationAssembly assemble) {
    // The name is copied into a string because the function outlives this call and the caller's
    // pointer may not. Nothing is built yet: the root is made when the scene loads.
    engine::SceneManager::RegisterScene(ScenePath(name), [name = std::string(name), assemble](engine::Scene) {
        auto root = GameObject::Create(name);
        GamesKit::ScopedSceneRoot::Add(root, kStaticsScope, assemble);
    });
}

namespace {

// A station with the shared parts only, its hub the one its place's station plays.
template <class Hub>
void AssembleBareStation(const Ref<GameObject>& root) {
    // Begun with the default layout, so the plant scale is 1.5; the temporary scene lasts until
    // EndStationScene has returned.
    EndStationScene(BeginStationScene<WorkStationController, Hub>(root));
}

} // namespace

// The order carries meaning: bare stations are registered first and the stations' own scenes after
// them, because the later registration of a name wins. Moved above the bare ones, a station's own
// scene would be replaced by its bare one.
void RegisterStationScenes() {
    UpdatePriorityHub::RegisterManagedType<WorkStationController>();
    UpdatePriorityHub::RegisterManagedType<WorkStationCameraController>();
    UpdatePriorityHub::RegisterManagedType<EvolutionManager>();
    EvolutionManager::InstallHooks();
    using namespace LabScenes;
    // The pairing goes by position in kStationScenes: reordering that list without these five
    // lines would give a bare station another place's sounds.
    RegisterStationScene(kStationScenes[0], &AssembleBareStation<CloningMachineAudioHub>);
    RegisterStationScene(kStationScenes[1], &AssembleBareStation<CrossBreedAudioHub>);
    RegisterStationScene(kStationScenes[2], &AssembleBareStation<GrowLightAudioHub>);
    RegisterStationScene(kStationScenes[3], &AssembleBareStation<NutritionAudioHub>);
    RegisterStationScene(kStationScenes[4], &AssembleBareStation<WaterTankAudioHub>);
    // Each station's own scene, in place of its bare one.
    RegisterCloningStation();
    RegisterNutritionScene();
    RegisterGrowLightParts();
    UpdatePriorityHub::RegisterManagedType<GrowLightController>();
    // This replaces the bare grow-light scene just as long as kSceneName equals that place's name
    // in kStationScenes; with a different name both would stay registered. The water tank below
    // depends on the same match.
    RegisterStationScene(GrowLightController::kSceneName, &AssembleGrowLightStation);
    RegisterCrossBreedStation();
    RegisterWaterTankParts();
    // The water tank's controller and flow handler are named to the update priorities before its
    // scene is registered, so the types are known by the time that scene can load.
    UpdatePriorityHub::RegisterManagedType<WaterTankController>();
    UpdatePriorityHub::RegisterManagedType<WaterTankEvolutionFlowHandler>();
    RegisterStationScene(WaterTankController::kSceneName, &AssembleWaterTankStation);
}

} // namespace Gruvio
