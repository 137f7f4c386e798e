// The parts every work-station scene shares, and the stations' registration. A station's scene
// builder calls BeginStationScene with its controller and sound hub types, adds its own pieces under
// the root and then EndStationScene, which wakes the scene:
//   FrameServices               the update manager, the touch library, the touch system and the
//                               sound player (inactive until the scene is assembled)
//   SceneManagers               the camera and curve managers, the breed and looks parts
//   AudioHubs                   the general hub and the station's own
//   Main Camera                 the station's camera with its cover (FadeQuad), its rig (LabCamera)
//                               and its depth zoom (WorkStationCameraController)
//   Sun, CollisionManager       the warm light and the room's floor and walls
//   CharacterAttachPoint        where the current plant stands (made there from the save)
//   GuiCamera > BackButton      the interface and the way back to the lab
//   StationController           the station's controller (a WorkStationController)
//   EvolutionManager > Seed     the evolution cut-scene of a plant the station evolves
// Every station place of the lab (LabScenes::kStationScenes) has a scene: a bare station (the shared
// parts and nothing else) until its own builder registers in its place.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/WorkStation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Gruvio {

// Where a station's camera and plant stand (world units; the floor is y = 0, the camera looks
// along +z).
struct StationLayout {
    engine::Vector3 cameraAt{0.0f, 1.6f, -6.0f};
    engine::Vector3 cameraLooksAt{0.0f, 1.2f, 2.0f};
    engine::Vector3 plantAt{0.0f, 0.0f, 0.0f};
    float plantScale = 1.5f;
    // The room's ceiling (the plant is kept under it); the lab's unless a station needs more room.
    float ceiling = LabCollisionLayout::kCeiling;
    engine::Color sky{0.98f, 0.88f, 0.74f, 1.0f};
};

struct StationScene {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> services;
    engine::Ref<engine::GameObject> hubs;
    engine::Ref<engine::GameObject> controllerObject;
    engine::Ref<engine::Camera> camera;
    engine::Ref<LabCamera> labCamera;
    engine::Ref<WorkStationCameraController> cameraController;
    engine::Ref<engine::Transform> attachPoint;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<UiAnimationCurveButton> backButton;
    engine::Ref<AudioHub> general;
    engine::Ref<SceneAudioHub> hub;
    engine::Ref<WorkStationController> controller;
    engine::Ref<EvolutionManager> evolution;
    int uiLayer = 5;
};

// The shared parts without the controller and the station's hub (BeginStationScene adds them).
GAMES_PLANT_LAB_API StationScene BuildStationParts(const engine::Ref<engine::GameObject>& root,
                                                   const StationLayout& layout);
// Fills the controller's shared fields from the parts.
GAMES_PLANT_LAB_API void ConnectStationController(StationScene& scene,
                                                  const engine::Ref<WorkStationController>& controller,
                                                  const engine::Ref<SceneAudioHub>& hub);

template <class Controller, class Hub>
StationScene BeginStationScene(const engine::Ref<engine::GameObject>& root, const StationLayout& layout = {}) {
    StationScene scene = BuildStationParts(root, layout);
    auto hub = scene.hubs->AddComponent<Hub>();
    hub->general = scene.general;
    hub->LoadSounds();
    auto controller = scene.controllerObject->AddComponent<Controller>();
    controller->plantScale = layout.plantScale;
    ConnectStationController(scene, controller, hub);
    return scene;
}

// Wakes the scene: the controller and then the frame services.
GAMES_PLANT_LAB_API void EndStationScene(const StationScene& scene);

// Registers the scene of that name (a station place's toolScene): its root is made when it loads and
// `assemble` builds the rest under it once the game's content can be reached. A later registration of
// the same name takes the place of an earlier one.
using StationAssembly = void (*)(const engine::Ref<engine::GameObject>& root);
GAMES_PLANT_LAB_API void RegisterStationScene(const char* name, StationAssembly assemble);

// Registers the stations' types and a scene for each station place.
GAMES_PLANT_LAB_API void RegisterStationScenes();

} // namespace Gruvio
