// The lab's locomotion: tap-to-walk, walking after the camera, re-centring on a shelf, and the
// jump and flight decisions (see the header).
#include "games/plant_lab/character/LabLocomotion.h"

#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/TouchLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Gruvio {

namespace {

// The signed unit of each component, 0 counting as +1.
engine::Vector3 LabSigns(const engine::Vector3& v) {
    return {v.x < 0.0f ? -1.0f : 1.0f, v.y < 0.0f ? -1.0f : 1.0f, v.z < 0.0f ? -1.0f : 1.0f};
}

// A vector no longer than 0.00001 comes back as zero instead of being divided by its tiny length,
// so a target right on top of the plant gives no direction.
engine::Vector3 LabNormalized(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : engine::Vector3(0.0f);
}

} // namespace

// Zero, negative and NaN readings fail the first test. Infinity passes it and needs the second, or
// every swipe speed divided by it would come out as 0.
float LabLocomotion::SwipeDpi(float reported) { return reported > 0.0f && std::isfinite(reported) ? reported : 160.0f; }

void LabLocomotion::Setup() {
    TouchLocomotion::Setup();
    _labController = CurrentLab();
}

// Without a plant or its collision manager the target stays as it was given.
void LabLocomotion::ClampTargetInsideWalls() {
    if (plant && plant->_collisionManager)
        plant->_collisionManager->ClampPositionToWalls(_targetPos, plant->localBounds);
}

void LabLocomotion::SetTarget(const engine::Vector3& targetPosition) {
    _targetPos = targetPosition;
    _followingTarget = true;
    ClampTargetInsideWalls();
}

// The finger takes over from the walk to a target and from the walk after the camera. The camera
// walk can begin again later through UpdateCameraFollowing.
void LabLocomotion::OnTouchStart(const std::shared_ptr<PanState>&) {
    _followingTarget = false;
    _followingCam = false;
}

// Only a tap gives a walk order; after a drag _followingTarget stays false, as OnTouchStart left
// it.
void LabLocomotion::OnTouchEnd(const std::shared_ptr<PanState>& pan) {
    if (!pan || !pan->Touch || !pan->Touch->Tapped() || !_labController) return;
    _followingTarget = true;
    _targetPos = pan->CurrentTransformedPosition;
    // A toy close to the tapped point draws the plant to itself.
    if (auto toy = _labController->ClosestToy(_targetPos, kTapToyDistance)) _targetPos = toy->transform()->position();
    // Clamped last, because a toy's position may just have replaced the tapped point.
    ClampTargetInsideWalls();
}

void LabLocomotion::Tick() {
    if (!plant) return;
    if (_followingTarget) {
        UpdateTargetFollowing();
    } else {
        // Runs before the shelf step, which reads the _followingCam this call may have changed.
        if (shouldFollowCamera) UpdateCameraFollowing();
        UpdateShelfRecentring();
    }
    // The base tick comes after the steps above, so it runs with the target they set in this
    // frame.
    TouchLocomotion::Tick();
    // The floor's dent under a finger that started on the floor and holds the plant's walk.
    if (_labController && panState && panState->Touch && !panState->IsEnded() && !_touchStartedOnCharacter &&
        !_waitingToDecideIfPanOrFloorControl)
        _labController->OnFloorDrag(panState->CurrentTransformedPosition);
}

void LabLocomotion::UpdateTargetFollowing() {
    const float d = glm::distance(plant->transform()->position(), _targetPos);
    if (d < 1.0f) {
        _reachedTargetTime += engine::Time::deltaTime();
        _followingTarget = _reachedTargetTime > 0.5f;
    } else {
        _reachedTargetTime = 0.0f;
    }
    // The base target is refreshed on each call, whatever the distance.
    TouchLocomotion::SetTarget(_targetPos, {0.0f, 0.0f, 1.0f}, false);
}

void LabLocomotion::UpdateCameraFollowing() {
    // This returns before any timer or flag changes, so a camera walk under way is only paused by
    // a jump or a flight.
    if (!_labController || plant->IsInAirState()) return;
    auto camera = _labController->MainCamera();
    if (!camera) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = plant->transform()->position();
    const engine::Vector3 c = camera->transform()->position();
    const float dx = std::fabs(p.x - c.x);
    if (_followingCam) {
        // The weave widens with the distance still to go: nothing at 1 unit, 0.375 at 3.5 and the
        // full 0.75 from 6 units on.
        const float w = 0.75f * engine::Mathf::Clamp01((dx - 1.0f) / 5.0f);
        const engine::Bounds floor = plant->floorInfo.collider ? plant->floorInfo.collider->bounds() : engine::Bounds();
        // A triangle wave with a period of one second: -1 at 0 s, 0 at 0.25 s, 1 at 0.5 s and back
        // to -1.
        const float wave = 1.0f - std::fabs(std::fmod(4.0f * engine::Time::time(), 4.0f) - 2.0f);
        // The share of the depth extent reaches at most 0.2 + 0.75 = 0.95, which keeps the weaving
        // target within the floor's depth.
        const float z = floor.center.z + floor.extents.z * (_followCamRandomWidth + w * wave);
        const engine::Vector3 direction = plant->transform()->InverseTransformDirection({0.0f, c.y - p.y, c.z - z});
        TouchLocomotion::SetTarget({c.x, p.y, z}, direction, false);
        if (dx < 1.0f) {
            _reachedTargetTime += dt;
            if (dx > 0.5f) {
                _followingCam = false;
                _reachedTargetTime = 0.0f;
                // Drawn as a walk ends, for the next one; until then the offset is the initial 0.
                _followCamRandomWidth = engine::Random::Range(-0.2f, 0.2f);
            }
        } else {
            _reachedTargetTime = 0.0f;
        }
        return;
    }
    auto labCamera = _labController->LabCamera();
    // The lag is measured along x alone. While the lab camera is following temporarily the wait is
    // set back to 0, so the half second has to build up afresh afterwards.
    if (dx > 4.0f && !(labCamera && labCamera->IsTemporaryFollowing())) {
        _reachedTargetTime += dt;
        if (_reachedTargetTime > 0.5f) _followingCam = true;
    } else {
        _reachedTargetTime = 0.0f;
    }
}

void LabLocomotion::UpdateShelfRecentring() {
    auto* manager = plant->_collisionManager.get();
    const auto& floor = plant->floorInfo.collider;
    // Each of these cases zeroes the timer, so the plant gets a full second again once it is back
    // on a shelf and free of the camera walk.
    if (_followingCam || !_labController || plant->IsInAirState() || !manager || !floor ||
        !manager->IsShelfCollider(floor)) {
        _reachedShelfTargetTime = 0.0f;
        return;
    }
    const float c = floor->bounds().center.z;
    // Walking pauses this count without resetting it. Once it reaches 1 second no more recentring
    // is ordered until the branch above clears it.
    if (plant->NormalizedSpeed() < 0.01f) _reachedShelfTargetTime += engine::Time::deltaTime();
    const engine::Vector3 p = plant->transform()->position();
    // On a shelf centred at z 3 a plant at z 4.5 is sent to z 3, and the orders stop once it is
    // within 1 unit of the centre.
    if (_reachedShelfTargetTime < 1.0f && std::fabs(p.z - c) > 1.0f)
        TouchLocomotion::SetTarget({p.x, p.y, c}, {0.0f, 0.0f, -1.0f}, false);
}

// Works in stages: who steers, where the aim lies, whether something triggers a jump, the raw jump
// vector J, and last the force and start velocity made from J. It also resets the plant's ledge
// timers when a trigger is met.
void LabLocomotion::UpdateShouldStartJump(CharacterPlant::JumpState& jumpState) {
    if (!plant) return;
    // Clearing jumpUsed re-arms the jump: while it is set, shouldStart comes out false below, so
    // the trigger has to lapse before the next jump.
    auto clear = [&jumpState] {
        jumpState.jumpUsed = false;
        jumpState.shouldStart = false;
        jumpState.shouldStartTime = 0.0f;
    };
    const CharacterPlant::State S = plant->state;
    // A walk to a target with no finger down does not count as steering, so it cannot start a jump
    // from the ground.
    const bool a = IsControllingPlant() && (panState || !_followingTarget);
    const bool flying = S == CharacterPlant::State::Flying;
    if (!a && !flying) return clear();
    const engine::Vector3 P = plant->transform()->position();
    // Aim: where the finger points the plant, and how fast it swipes (inches per second).
    engine::Vector3 v(0.0f), T(0.0f), A(0.0f);
    float dt = 0.0f;
    if (panState && panState->Touch) {
        const STTouch& touch = *panState->Touch;
        dt = touch.DeltaTime;
        // Pixels divided by seconds times dots per inch: 32 pixels in 0.02 s at 160 dpi give 32 /
        // 3.2 = 10 inches per second. A zero time counts as 1 to avoid dividing by zero, and the
        // aim branch below then ignores the speed.
        const float k = (dt != 0.0f ? dt : 1.0f) * SwipeDpi(engine::Screen::dpi());
        v = {-touch.DeltaPosition.x / k, touch.DeltaPosition.y / k, 0.0f};
        // T feeds the trigger test and A the jump vector.
        T = panState->CurrentTransformedPosition + panState->StartOffset;
        A = panState->CurrentTransformedPosition - panState->StartOffset;
    } else if (_locomotionOrder) {
        T = A = _locomotionOrder->position;
    }
    const engine::Vector3 D = T - P;
    const engine::Vector3 n = LabNormalized(D);
    const bool ledge = plant->lockedByLedgeTime > 0.3f || plant->lockedByLedgeTimeZ > 0.3f;
    const auto& flight = plant->flyingState;
    // Only a flight that began on the ground has an early part, its first 0.2 s.
    const bool earlyFlight = flying && !flight.startedInMidAir && engine::Time::time() - flight.startedTime <= 0.2f;
    const bool trigger = flying || ledge || (D.y > 1.5f && n.y > n.x);
    if (!trigger) return clear();
    // Read before the next line zeroes both timers, because the ledge branch still needs to know
    // which edge held the plant.
    const bool lockedZ = plant->lockedByLedgeTimeZ > 0.3f;
    plant->lockedByLedgeTime = plant->lockedByLedgeTimeZ = 0.0f;
    // A jump in progress keeps the force and velocity it started with.
    if (S == CharacterPlant::State::Jumping) return;
    // A plain upward drag leaves shouldStart as it stands and only refreshes the vectors below.
    if (flying || ledge) jumpState.shouldStart = !jumpState.jumpUsed;
    engine::Vector3 J(0.0f);
    bool soft = false;
    // A ledge, an early flight or a finger slower than 4 inches per second aims the jump at a
    // point; a faster swipe is itself the jump vector.
    if (dt == 0.0f || glm::length(v) < 4.0f || ledge || earlyFlight) {
        engine::Vector3 E = A - P;
        if (!ledge) {
            // In the air past the early part J stays zero, so the result rests on the plant's
            // present velocity alone.
            if (!plant->IsInAirState() || earlyFlight) {
                J = {0.5f * E.x, E.y, E.z};
                soft = true;
            }
        } else {
            E.y = std::max(E.y, 4.0f);
            const engine::Vector3 s = LabSigns(E);
            // Multiplying by the sign works on magnitudes and then restores the direction. The
            // locked axis is capped at 1 in z or 2 in x, and the other gets at least a quarter of
            // it. With x locked, E = (-3, 5, 0.2) gives J = (-2, 5, 0.5).
            if (lockedZ) {
                J.z = s.z * std::min(s.z * E.z, 1.0f);
                J.x = s.x * std::max(0.25f * s.z * J.z, s.x * E.x);
            } else {
                J.x = s.x * std::min(s.x * E.x, 2.0f);
                J.z = s.z * std::max(0.25f * s.x * J.x, s.z * E.z);
            }
            J.y = E.y;
            // A length of 60 makes f below 1, so a ledge jump uses the maximum forces.
            J = LabNormalized(J) * 60.0f;
        }
    } else {
        J = v;
    }
    // On the ground even a downward swipe jumps up; a flying plant can be thrown downward.
    if (!flying) J.y = std::fabs(J.y);
    const float m = glm::length(J);
    const engine::Vector3 Jn = m > 0.00001f ? J / m : engine::Vector3(0.0f);
    // A swipe of 30 gives 0.5, halfway between the minimum and maximum forces.
    const float f = engine::Mathf::Clamp01(m / 60.0f);
    const float H = engine::Mathf::Lerp(plant->jumpMinMaxHorizontalForce.x, plant->jumpMinMaxHorizontalForce.y, f);
    const float Vf = engine::Mathf::Lerp(plant->jumpMinMaxVerticalForce.x, plant->jumpMinMaxVerticalForce.y, f);
    // Weight takes off up to 30 %, except at a ledge, where the plant has to clear the edge.
    const float r = ledge ? 1.0f : 1.0f - 0.3f * engine::Mathf::Clamp01(plant->NormalizedWeight());
    jumpState.jumpForce = r * engine::Vector3(Jn.x * H, Jn.y * Vf, ledge ? Jn.z * H : 0.0f);
    jumpState.jumpStartVelocity = r * (jumpState.jumpForce + plant->velocity);
    // A soft jump has no force, only a start velocity. Weight above 0.5 strengthens it: at 0.75,
    // w2 is 0.5, so x grows by 1.25 and y by 2.
    if (soft) {
        jumpState.jumpForce = engine::Vector3(0.0f);
        const float w2 = engine::Mathf::Clamp01(2.0f * (plant->NormalizedWeight() - 0.5f));
        jumpState.jumpStartVelocity.x *= 1.0f + 0.5f * w2;
        jumpState.jumpStartVelocity.y *= 1.0f + 2.0f * w2;
    }
}

void LabLocomotion::UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) {
    if (!plant) return;
    const CharacterPlant::State S = plant->state;
    const engine::Vector3 P = plant->transform()->position();
    bool fly = false;
    if (panState && panState->Touch) {
        const STTouch& touch = *panState->Touch;
        // Once in the air, a held finger keeps the plant flying without any height test.
        if (S == CharacterPlant::State::Flying ||
            (S == CharacterPlant::State::Jumping && plant->jumpState.startedInMidAir)) {
            fly = true;
        } else if (plant->OverMainFloor()) {
            const float h = static_cast<float>(engine::Screen::height());
            // On a screen 1000 pixels high the touch must be above 400 and its point more than 0.2
            // above the plant.
            fly = touch.Position.y > 0.4f * h &&
                  panState->CurrentTransformedPosition.y + panState->StartOffset.y > P.y + 0.2f;
        } else {
            fly = touch.DeltaPosition.y > 5.0f;
        }
    } else {
        // Without a finger only a steering order can lift the plant; a walk to a target stays on
        // the ground.
        fly = !_followingTarget && IsControllingPlant() && ShouldFlyBasedOnOrder(P);
    }
    // Called with false as well, so the flying state hears of each decision.
    UpdateFlyingState(flyingState, fly, P);
}

} // namespace Gruvio
