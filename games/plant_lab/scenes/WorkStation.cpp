// The work stations' camera zoom and their scene controllers' base (see the header).
#include "games/plant_lab/scenes/WorkStation.h"

#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "games/plant_lab/scenes/SceneParts.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <cmath>

namespace Gruvio {

// [SECTION] WorkStationCameraController ------------------------------------------------------------

float WorkStationCameraController::Now() const { return clock ? clock() : engine::Time::time(); }

// Without a camera the rest depth reads as 0, so callers need no check of their own.
float WorkStationCameraController::RestZ() const { return labCamera ? labCamera->GetStartPosition().z : 0.0f; }

// The camera is set up before its start depth is read, and the target begins at rest, so nothing
// moves until a zoom is started.
void WorkStationCameraController::Setup() {
    if (labCamera) labCamera->Setup();
    _targetZ = RestZ();
}

// Starting a zoom overwrites a running one: depths and start time are replaced together. The
// camera's Setup is called here again, before each zoom, so it has to tolerate repeated calls.
void WorkStationCameraController::StartZoom(float from, float to) {
    if (!labCamera) return;
    labCamera->Setup();
    _startZ = from;
    _targetZ = to;
    _zoomStartTime = Now();
    _isZooming = true;
}

// In from behind: the scene opens a little further back and comes to its start.
void WorkStationCameraController::ZoomIn() { StartZoom(RestZ() + zoomInOffset, RestZ()); }

// Starts from the camera's present depth, not from rest, so leaving in the middle of the zoom in
// carries on without a jump.
void WorkStationCameraController::ZoomOut() {
    if (!labCamera) return;
    StartZoom(labCamera->GetUnoffsettedPosition().z, RestZ() + zoomOutOffset);
}

void WorkStationCameraController::Tick() {
    if (!_isZooming || !labCamera) return;
    // A zero duration takes the zoom's end at once.
    const float t = AnimationCurveManager::CurrentProgressFromStartAndDuration(_zoomStartTime, zoomDuration, Now());
    auto curves = AnimationCurveManager::Instance();
    // With no curve manager, or a curve without keys, the zoom runs on plain linear progress.
    const float shaped = curves && curves->CameraZoomCurve.keyCount() > 0 ? curves->CameraZoomCurve.Evaluate(t) : t;
    // With the default zoomInOffset of 10 and a shaped value of 0.5, the camera stands at rest +
    // 5. The shaped value is not clamped, so a curve above 1 overshoots; a non-finite one falls
    // back to t. Nothing snaps to _targetZ at the end, so the curve must finish at 1 for the
    // camera to stop exactly there.
    const float z = _startZ + (_targetZ - _startZ) * (std::isfinite(shaped) ? shaped : t);
    const engine::Vector3 at = labCamera->GetUnoffsettedPosition();
    labCamera->SetPosition({at.x, at.y, z}, false);
    labCamera->UpdatePosition(engine::Time::deltaTime());
    // Cleared only after the move above, so the last step is still applied.
    if (t >= 1.0f) _isZooming = false;
}

void WorkStationCameraController::Destroy() { labCamera = nullptr; }

// [SECTION] WorkStationController ------------------------------------------------------------------

engine::Ref<WorkStationController> WorkStationController::Current() {
    return SceneController::Current().As<WorkStationController>();
}

// SetCurrentPlant is virtual, so a station's own override already runs from here, after the
// scene's base setup.
void WorkStationController::Setup() {
    SceneController::Setup();
    if (backButton && AudioHub::general) backButton->pressSound = AudioHub::general->backButton;
    auto manager = GameManager::Instance();
    if (manager && manager->applicationDataManager)
        SetCurrentPlant(manager->applicationDataManager->GetCurrentPlantId());
}

// The checks come before the shown plant is destroyed, so an unknown id leaves it standing. Once
// past them the old plant goes first; if the new one can't be made, currentPlant is null.
void WorkStationController::SetCurrentPlant(int plantId) {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !manager->applicationDataManager) return;
    if (!manager->applicationDataManager->GetDataForPlantId(plantId)) {
        engine::Debug::LogWarning("[WorkStation] The save holds no plant " + std::to_string(plantId) +
                                  "; the station stays empty");
        return;
    }
    if (currentPlant) engine::Object::Destroy(currentPlant->gameObject());
    currentPlant = manager->plantManager->InstantiatePlant<CharacterPlant>(plantId, currentCharacterAttachPoint);
    if (!currentPlant) return;
    // Tagged for the scripted fingers of headless runs.
    currentPlant->gameObject()->SetTag("Plant");
    currentPlant->transform()->SetLocalScale(engine::Vector3(plantScale));
}

// The id is recorded before the swap and Save comes last, after the new plant stands in the scene.
engine::Ref<CharacterPlant> WorkStationController::ChangeCurrentPlantDueToEvolution(int plantID) {
    auto manager = GameManager::Instance();
    if (!manager || !manager->applicationDataManager) return nullptr;
    manager->applicationDataManager->SetCurrentPlantId(plantID);
    SetCurrentPlant(plantID);
    Save();
    return currentPlant;
}

void WorkStationController::OnFadeInStart() {
    if (cameraController) cameraController->ZoomIn();
}

void WorkStationController::OnFadeOutStart() {
    if (cameraController) cameraController->ZoomOut();
}

// Refuses a touch that is already used, one that comes before the button has appeared, and any
// once a scene load is being prepared.
bool WorkStationController::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!backButton || !touch || touch->Used || IsPreparingSceneLoad() || !_backButtonShown) return false;
    return backButton->InterestedInTouch(touch, true, guiCamera.get());
}

// Uses backButton unchecked: call it only after ShouldReceiveTouch has accepted the touch.
void WorkStationController::ReceiveTouch(const STTouchRef& touch) {
    backButton->TakeTouch(touch);
    backButton->Press(true);
}

void WorkStationController::TickBackButton() {
    if (backButton && FollowBackButtonFinger(*backButton, guiCamera.get())) TransitionBack();
}

void WorkStationController::Tick() {
    SceneController::Tick();
    if (IsPreparingSceneLoad()) return;
    // The button appears on the first tick with no scene load in preparation, and only once.
    if (backButton && !_backButtonShown) {
        _backButtonShown = true;
        backButton->Appear();
    }
    TickBackButton();
    // Checked again because the button may just have started the way back; Escape in the same
    // frame must not start it twice. Without a back button _backButtonShown stays false, so Escape
    // does nothing either.
    if (IsPreparingSceneLoad()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _backButtonShown) TransitionBack();
}

void WorkStationController::Destroy() {
    // The finger is released while the button is still referenced; the base's Destroy runs last.
    if (backButton) backButton->ReleaseTouch();
    cameraController = nullptr;
    backButton = nullptr;
    currentCharacterAttachPoint = nullptr;
    SceneController::Destroy();
}

} // namespace Gruvio
