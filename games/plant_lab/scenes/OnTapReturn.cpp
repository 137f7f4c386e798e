// The lab door's tap (see the header).
#include "games/plant_lab/scenes/OnTapReturn.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Gruvio {

// Carries one finger from press to scene change. ShouldReceiveTouch picks the press, ReceiveTouch
// retains a PanState for it, and Tick polls that state until it ends, then repeats the ray and
// block tests before loading the lab. _panState is set while a finger is held, so a second press
// is turned away, and _returns stays above zero after the first load request, which refuses later
// presses.
engine::Camera* OnTapReturn::RayCamera() const {
    if (camera) return camera.get();
    auto controller = SceneController::Current();
    return controller && controller->guiCamera ? controller->guiCamera.get() : nullptr;
}

bool OnTapReturn::Hits(const STTouch& touch) const {
    auto* cam = RayCamera();
    if (!_collider || !_collider->enabled() || !_collider->gameObject()->activeInHierarchy() || !cam) return false;
    engine::RaycastHit hit;
    return _collider->Raycast(touch.ToRay(cam), hit, kRayLength);
}

// Having no scene controller counts as blocked, so a press or lift is refused when nothing could
// load the lab. An empty holdsBack blocks nothing.
bool OnTapReturn::Blocked() const {
    auto controller = SceneController::Current();
    if (!controller || controller->IsPreparingSceneLoad() || controller->IsDoingTransition()) return true;
    return holdsBack && holdsBack();
}

bool OnTapReturn::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState || _returns > 0) return false;
    return !Blocked() && Hits(*touch);
}

void OnTapReturn::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch || _panState) return;
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [](const STTouch& t) { return PanState::RawPosition(t); });
}

void OnTapReturn::Tick() {
    if (!_panState) return;
    // The state can lose its touch before an end is seen; it is then released without a return.
    if (!_panState->Touch) {
        _panState->Unretain();
        _panState = nullptr;
        return;
    }
    if (!_panState->IsEnded()) return;
    const STTouch& touch = *_panState->Touch;
    // A tap that lifts over the door; a slide, a long press, a cancelled touch or a finger that
    // wandered off first is let go.
    const bool tap = touch.State == STTouchState::Release && touch.Tapped() && !_panState->hasMovedOutsideTapThreshold;
    // Decided before Unretain, because touch refers into the state that is about to be given back.
    const bool back = tap && Hits(touch) && !Blocked();
    _panState->Unretain();
    _panState = nullptr;
    if (!back) return;
    if (auto controller = SceneController::Current()) {
        ++_returns;
        controller->LoadScene(SceneController::kLabSceneName);
    }
}

void OnTapReturn::Destroy() {
    // An object destroyed in the middle of a press still gives back its retained state.
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    _collider = nullptr;
    camera = nullptr;
    holdsBack = nullptr;
}

void RegisterOnTapReturn() { UpdatePriorityHub::RegisterManagedType<OnTapReturn>(); }

} // namespace Gruvio
