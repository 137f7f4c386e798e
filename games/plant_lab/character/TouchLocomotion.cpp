// The touch locomotion: following a finger on the plant, holding back a floor touch until it is a
// tap or a slide, one-tick targets and the touch's mapping to the floor (see the header).
#include "games/plant_lab/character/TouchLocomotion.h"

#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Gruvio {

namespace {

// Turns a finger, or a target set by the game, into the locomotion order the plant walks to.
// ShouldReceiveTouch sorts a touch as on the plant, on the floor or neither, and ReceiveTouch
// wraps it in a retained PanState that maps it to the world through callbacks here. Tick then
// consumes a set target, decides a held-back floor touch or follows the pan. These steps share
// panState and _waitingToDecideIfPanOrFloorControl, and ReleasePan ends the hold on the pan.
constexpr float kTouchFloorRayLength = 100.0f;

// Where the ray enters the plane (its distance along the ray); false when it runs along the plane
// or meets it behind its origin (a plane without a normal is never met).
bool TouchRayEntersPlane(const engine::Ray& ray, const engine::Plane& plane, float& enter) {
    const float along = glm::dot(ray.direction, plane.normal);
    enter = 0.0f;
    // A plane whose normal was zeroed gives 0 here and counts as missed, which also keeps the
    // division below away from zero.
    if (std::fabs(along) < 1e-12f) return false;
    // Points on the plane satisfy dot(p, normal) + distance = 0. From (0, 5, 0) straight down onto
    // normal (0, 1, 0) with distance 0, along is -1 and enter is -5 / -1 = 5.
    enter = (-glm::dot(ray.origin, plane.normal) - plane.distance) / along;
    return enter > 0.0f;
}

} // namespace

engine::Ref<ILabSceneController> TouchLocomotion::CurrentLab() {
    auto manager = GameManager::Instance();
    auto scene = manager ? AsLabScene(manager->currentSceneController) : nullptr;
    return scene && scene->SceneKind() == LabSceneKind::Lab ? scene : nullptr;
}

bool TouchLocomotion::InLab() const { return static_cast<bool>(CurrentLab()); }

void TouchLocomotion::Setup() {
    interactionPlane = engine::Plane({0.0f, 0.0f, 1.0f}, engine::Vector3(0.0f));
    auto lab = CurrentLab();
    // Looked up once, so a controller set up outside the lab keeps a null camera and _OnTouchStart
    // skips the follow.
    _labCamController = lab ? lab->LabCamera() : nullptr;
    // isProxied must hold the same value here and in Destroy, or adding and removing the receiver
    // no longer pair up.
    if (!isProxied) TouchSystem::AddTouchReceiver(AsReceiver());
}

std::shared_ptr<ITouchReceiver> TouchLocomotion::AsReceiver() {
    return std::dynamic_pointer_cast<TouchLocomotion>(weak_from_this().lock());
}

void TouchLocomotion::Destroy() {
    ReleasePan();
    if (!isProxied) TouchSystem::RemoveTouchReceiver(AsReceiver());
}

// Balances the retain taken in ReceiveTouch. Clearing the pointer makes a second call do nothing,
// so a pan is never unretained twice.
void TouchLocomotion::ReleasePan() {
    if (panState) panState->Unretain();
    panState = nullptr;
}

// One touch at a time: the waiting flag is raised as soon as ShouldReceiveTouch accepts a floor
// touch, so a second finger is refused even before the pan exists.
bool TouchLocomotion::CanReceiveTouch() const {
    return !panState && plant && plant->shouldUpdate && !_waitingToDecideIfPanOrFloorControl;
}

void TouchLocomotion::SetTouchStates(bool touchStartedOnCharacter, bool waitingToDecideIfPanOrFloorControl) {
    _touchStartedOnCharacter = touchStartedOnCharacter;
    _waitingToDecideIfPanOrFloorControl = waitingToDecideIfPanOrFloorControl;
}

bool TouchLocomotion::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || !CanReceiveTouch()) return false;
    const float d = TouchDistanceToCharacter(*touch);
    _touchStartedOnCharacter = d < MIN_SQR_DIST_TO_TAKE_TOUCH;
    if (_touchStartedOnCharacter) {
        _waitingToDecideIfPanOrFloorControl = false;
        return true;
    }
    _waitingToDecideIfPanOrFloorControl = IsTouchFloorControl(*touch);
    return _waitingToDecideIfPanOrFloorControl;
}

void TouchLocomotion::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    ReleasePan();
    panState = touches->AcquireRetainedTouchState<PanState>();
    // Both callbacks capture this controller, so the pan may use them only while the controller
    // lives.
    panState->Setup(
        touch, [this](const STTouch& t) { return TouchToPosition(t); },
        [this](const engine::Vector3& p) { return TouchOffset(p); });
}

float TouchLocomotion::TouchDistanceToCharacter(const STTouch& touch) const {
    if (!plant || !plant->collider) return INFINITY;
    const engine::Bounds bounds = plant->collider->bounds();
    const engine::Vector3 at =
        DedozaZazad::PositionAtZPerspective({touch.Position.x, touch.Position.y, 0.0f}, bounds.center.z, nullptr);
    // How far the point lies outside the box on each axis, 0 when within it. With centre x 0,
    // extent 0.5 and a touch at x 0.8, level with the box otherwise, the excess is 0.3 and the
    // result 0.09, too far to take the touch.
    const engine::Vector3 outside = glm::max(glm::abs(at - bounds.center) - bounds.extents, engine::Vector3(0.0f));
    return glm::dot(outside, outside);
}

bool TouchLocomotion::IsTouchHittingCharacter(const STTouch& touch) const {
    return TouchDistanceToCharacter(touch) < MIN_SQR_DIST_TO_TAKE_TOUCH;
}

bool TouchLocomotion::IsTouchFloorControl(const STTouch& touch) const {
    // Reads plant without a null check, so the caller must have one; ShouldReceiveTouch has made
    // sure of it through CanReceiveTouch.
    if (!InLab() || !plant->OverMainFloor() || !plant->floorInfo.collider) return false;
    auto camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    return plant->floorInfo.collider->Raycast(touch.ToRay(camera.get()), hit, kTouchFloorRayLength);
}

void TouchLocomotion::SetTarget(const engine::Vector3& target, const engine::Vector3& direction, bool overrideTouch) {
    _targetPosition = target;
    _targetMovementDirection = direction;
    _setTarget = true;
    _setTargetHasPriorityOverTouch = overrideTouch;
}

bool TouchLocomotion::IsControllingPlant() {
    return _setTargetControllsPlant || (panState && !_waitingToDecideIfPanOrFloorControl);
}

bool TouchLocomotion::HasTouch() const { return panState && panState->Touch && !panState->IsEnded(); }

engine::Vector3 TouchLocomotion::TouchOffset(const engine::Vector3& touchPosition) const {
    return plant ? plant->transform()->position() - touchPosition : -touchPosition;
}

void TouchLocomotion::Tick() {
    _setTargetControllsPlant = false;
    // Without priority a target gets its turn only when no pan is held. It is used up here, but
    // the control flag stays set until the next Tick.
    if (_setTarget && (_setTargetHasPriorityOverTouch || !panState)) {
        if (_locomotionOrder) {
            _locomotionOrder->position = _targetPosition;
            _locomotionOrder->localMovementDirection = _targetMovementDirection;
        }
        _setTargetControllsPlant = true;
        _setTarget = _setTargetHasPriorityOverTouch = false;
        return;
    }
    if (!panState) {
        _setTarget = _setTargetHasPriorityOverTouch = false;
        return;
    }
    // A copy of its own keeps the pan alive for the handlers below, since ReleasePan clears the
    // member while they still use it.
    auto pan = panState;
    if (_waitingToDecideIfPanOrFloorControl) {
        const STTouch* touch = pan->Touch.get();
        if (!touch || pan->IsEnded()) {
            // The waiting flag is still set during this call, so the plant is not told of an end
            // whose start it never saw, while the OnTouchEnd hook can recognise the tap.
            _OnTouchEnd(pan);
        } else if (touch->Slided()) {
            // A slide over the floor pans the camera, unless it already pans with another finger.
            _waitingToDecideIfPanOrFloorControl = false;
            auto camera = _labCamController.As<ITouchReceiver>();
            if (camera && !_labCamController->IsPanning()) camera->ReceiveTouch(pan->Touch);
            ReleasePan();
        } else if (!touch->IsInTapTime()) {
            // A finger held past the tap time without sliding becomes a drag of the plant. The
            // flag drops first, so IsControllingPlant already answers true inside the start
            // handlers; the order follows the finger from the next Tick.
            _waitingToDecideIfPanOrFloorControl = false;
            _OnTouchStart(pan);
        }
    } else {
        // Written before the handlers run, so they see this tick's target.
        if (_locomotionOrder) {
            _locomotionOrder->position = pan->CurrentTransformedPosition;
            _locomotionOrder->localMovementDirection = {0.0f, 0.0f, 1.0f};
        }
        if (pan->IsPressed()) _OnTouchStart(pan);
        else if (pan->IsEnded()) _OnTouchEnd(pan);
        else _OnTouchUpdate(pan);
    }
    // A target that lost to the finger is dropped here rather than kept until the finger lifts.
    _setTarget = _setTargetHasPriorityOverTouch = false;
}

void TouchLocomotion::_OnTouchStart(const std::shared_ptr<PanState>& pan) {
    if (_labCamController) _labCamController->ForceFollow(0.0f);
    if (plant) plant->OnTouchStart(pan, false);
    OnTouchStart(pan);
}

void TouchLocomotion::_OnTouchUpdate(const std::shared_ptr<PanState>& pan) {
    if (plant) plant->OnTouchUpdate(pan);
    OnTouchUpdate(pan);
}

void TouchLocomotion::_OnTouchEnd(const std::shared_ptr<PanState>& pan) {
    if (!_waitingToDecideIfPanOrFloorControl && plant) plant->OnTouchEnd(pan);
    OnTouchEnd(pan);
    _waitingToDecideIfPanOrFloorControl = false;
    ReleasePan();
}

engine::Vector3 TouchLocomotion::TouchToPosition(const STTouch& touch) {
    if (!plant) return touch.PositionOnPlane(interactionPlane, nullptr);
    auto* manager = plant->_collisionManager.get();
    const bool overMain = plant->OverMainFloor();
    engine::Ray ray;
    if (overMain) {
        engine::Vector2 screen = touch.Position;
        if (InLab() && manager) {
            // The floor's depth spread over a band of the screen, so a small finger covers it: the
            // band's bottom is the floor's near edge, its top the far one (the finger and the
            // floor point move the same way), unclamped beyond both.
            const float h = static_cast<float>(engine::Screen::height());
            const engine::Vector2 farNear = manager->ComputeFloorDepthBoundsToScreenPos();
            // On a screen 1000 high, y 100 gives farNear.y, y 300 gives farNear.x and y 200 the
            // middle of the two.
            if (h > 0.0f) screen.y = Utils::Remap(screen.y, 0.1f * h, 0.3f * h, farNear.y, farNear.x);
        }
        ray = STTouch::ScreenPosToRay(screen, nullptr);
    } else {
        ray = touch.ToRay();
    }
    const FloorInfo& floor = plant->floorInfo;
    const float normalLength = glm::length(floor.normal);
    // A floor without a normal cannot be normalised. The zeroed plane is never met, so a grounded
    // plant's touch falls back to the vertical plane.
    if (normalLength < 0.00001f) {
        horizontalInteractionPlane.normal = engine::Vector3(0.0f);
        horizontalInteractionPlane.distance = 0.0f;
    } else {
        horizontalInteractionPlane = engine::Plane(floor.normal / normalLength, floor.point);
    }
    engine::Vector3 candidate = ray.origin;
    if (!plant->IsInAirState()) {
        float enter = 0.0f;
        if (!TouchRayEntersPlane(ray, horizontalInteractionPlane, enter))
            return touch.PositionOnPlane(interactionPlane, nullptr);
        engine::Vector3 p = ray.GetPoint(enter);
        if (overMain) {
            // Behind a shelf standing on the floor, the target goes round to its far side.
            const engine::Vector3 e = plant->bodyBounds.extents;
            engine::RaycastHit hit;
            const int mask = manager ? manager->floorLayerMask : engine::Physics::DefaultRaycastLayers;
            if (engine::Physics::Raycast({p.x, p.y, p.z - 2.0f * e.z}, {0.0f, 1.0f, 0.0f}, hit, 2.0f, mask) &&
                hit.collider()) {
                const engine::Bounds b = hit.collider()->bounds();
                // The shift grows with the distance past the shelf's left edge. With that edge at
                // x 2 and e.x 0.5, a point at x 2 gets (0 + 1.5) / 3 = 0.5 of it and one at x 3.5
                // all of it.
                const float t = engine::Mathf::Clamp01((p.x - b.min().x + 3.0f * e.x) / 3.0f);
                p.z += (b.max().z + 2.0f * e.z - p.z) * t;
            }
        } else if (floor.collider) {
            // Off the main floor the depth is pinned to the middle of what the plant stands on, so
            // the finger does not steer it in z.
            p.z = floor.collider->bounds().center.z;
        }
        // A point nearer than the floor's front edge is not accepted; it is kept only as the
        // answer should the ray miss the vertical plane too.
        if (!floor.collider || p.z >= floor.collider->bounds().min().z) return p;
        candidate = p;
    }
    float enter = 0.0f;
    if (!TouchRayEntersPlane(ray, interactionPlane, enter)) return candidate;
    const engine::Vector3 q = ray.GetPoint(enter);
    if (plant->IsInAirState()) {
        // In the air the move from the last mapped point to the new one is run through the shelf
        // collision. Without a pan the start is q itself, a move of no length.
        const engine::Vector3 previous = panState ? panState->PreviousTransformedPosition : q;
        return CollisionManager::SolveShelfCollision(previous, q, true);
    }
    return q;
}

} // namespace Gruvio
