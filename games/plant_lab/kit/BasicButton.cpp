// The world button's touch, its pan state and its tap (see the header).
#include "games/plant_lab/kit/BasicButton.h"

#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Gruvio {

// Follows one press from acceptance to tap. Setup has to run before a touch is mapped to a
// position, since it builds the plane TouchToPosition uses. ReceiveTouch takes a retained pan
// state from the touch system, Tick advances it until it ends, and the state is given back on
// replacement, after the tap or in Destroy.
void BasicButton::Setup() { _interactionPlane = engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}); }

bool BasicButton::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press) return false;
    auto cam = engine::Camera::main();
    if (!collider || !cam) return false;
    engine::RaycastHit hit;
    return collider->Raycast(touch->ToRay(cam.get()), hit, kRayLength);
}

engine::Vector3 BasicButton::TouchToPosition(const STTouch& touch) const {
    return touch.PositionOnPlane(_interactionPlane, nullptr);
}

void BasicButton::ReceiveTouch(const STTouchRef& touch) {
    auto ts = TouchSystem::Instance();
    if (!ts) return;
    if (_panState) _panState->Unretain(); // a button follows one finger at a time
    _panState = ts->AcquireRetainedTouchState<PanState>();
    // The callback holds a bare this, so it may only run while the button exists.
    _panState->Setup(touch, [this](const STTouch& t) { return TouchToPosition(t); });
}

void BasicButton::Tick() {
    if (!_panState) return;
    _panState->Update();
    if (!_panState->IsEnded()) return;
    // Runs before the release, so an override can still read _panState.
    OnTap();
    _panState->Unretain();
    _panState = nullptr;
}

void BasicButton::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
}

} // namespace Gruvio
