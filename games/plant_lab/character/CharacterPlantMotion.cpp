// The plant's movement: its state machine over Idle, Walking, Jumping and Flying and what each
// state does to the velocity, the collision step against the scene's floors, shelves and walls, the
// speed bookkeeping, the turn toward its motion and the camera shake of a heavy plant. The walk's
// curves (deceleration, arrival, flight start) are the plant's curve set; a curve the set does not
// have yet answers 1 (arrival, flight start) or 0 (deceleration: the plant stops), and the
// collision push without its curve pushes at full strength. A frame of 0 s keeps the velocity.
//
// [SECTION] Helpers
// [SECTION] State changes
// [SECTION] Entering and leaving states
// [SECTION] Walking
// [SECTION] Jumping
// [SECTION] Flying
// [SECTION] Idle
// [SECTION] Collisions and the floor
// [SECTION] Speed and turning
// [SECTION] Camera shake
#include "games/plant_lab/character/CharacterPlant.h"

#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterLocomotionController.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/CutSceneLocomotion.h"
#include "games/plant_lab/character/LabStateSoundController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// [SECTION] Helpers ------------------------------------------------------------------------------

float MotionClamp01(float v) { return engine::Mathf::Clamp01(v); }
float MotionLerp(float a, float b, float t) { return engine::Mathf::Lerp(a, b, t); }
// The share is clamped here, so a per-frame rate above 1 lands exactly on b instead of passing it.
// UpdateFlying relies on this with dt * 20, which exceeds 1 once a frame is longer than 0.05 s.
engine::Vector3 MotionLerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * MotionClamp01(t);
}
// v shortened to max when longer.
engine::Vector3 MotionClampMagnitude(const engine::Vector3& v, float max) {
    const float length = glm::length(v);
    // A negative max counts as 0 and gives the zero vector; without that the factor would be
    // negative and would turn v around. The length test keeps a zero vector out of the division.
    if (length > max && length > 0.0f) return v * (std::max(max, 0.0f) / length);
    return v;
}
bool MotionIsFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A heavy plant's share of its weight range: 0 at weight 1, 1 from weight 4.
float MotionWeightShare(float weight) { return MotionClamp01((weight - 1.0f) / 3.0f); }
bool MotionSavedWet() { return NurtureEffects::SavedType == NurtureEffectType::Wet; }

// A landing or a side-wall bump faster than this is a hard one (woozy eyes, a grunt).
constexpr float kMotionHardSpeed = 12.0f;
constexpr const char* kNotAValidState = "Not a valid state";
// A walk after a release with no footstep for this long counts a step anyway.
constexpr float kMotionStepWithoutFootstep = 0.4f;

// The plant's curve of that field at t, or `missing` when its curve set has none.
float MotionCurve(const CharacterPlant& plant, engine::AnimationCurve CharacterAnimationCurvesBlueprint::*curve,
                  float t, float missing) {
    // The caller picks the curve by pointer to member, so one lookup serves deceleration, arrival
    // and flight start. A missing set and a curve without keys are handled alike.
    const auto& set = plant.animationCurveBlueprint();
    if (!set || ((*set).*curve).keys().empty()) return missing;
    return ((*set).*curve).Evaluate(t);
}

// A throw: let go within half a second of being picked up from the ground, the plant is flung with
// a gravity pause, harder the lighter it is, and up onto a shelf when thrown toward one.
void MotionFling(CharacterPlant& plant) {
    auto& jump = plant.jumpState;
    const float w = MotionWeightShare(plant.weight);
    // The factor falls from 1.3 at weight 1 to 0.4 at weight 4 and above; weight 2.5 has share 0.5
    // and gets 0.85. This changes only the stored start velocity, which OnJumpStart later copies
    // into velocity.
    jump.jumpStartVelocity *= 1.3f - 0.9f * w;
    // UpdateJump applies no gravity while this timer is above 0, so the throw first flies straight
    // for about 0.1 s.
    plant.ignoreGravityTimer = 0.1f;
    // A throw that does not go upward keeps just the scaling and the pause; the shelf help below
    // is for upward throws.
    if (jump.jumpStartVelocity.y <= 0.1f || !plant._collisionManager) return;
    const engine::Vector3 p = plant.transform()->position();
    const engine::Bounds& scene = plant._collisionManager->sceneBounds;
    // The probe starts half a unit below the plant and at a z 80% of the way from the scene's
    // centre to its low-z side, not at the plant's own depth.
    const FloorInfo above =
        plant._collisionManager->GetFloorInfoAbovePosition({p.x, p.y - 0.5f, scene.center.z - 0.8f * scene.extents.z});
    if (!above.collider || !plant._collisionManager->IsShelfCollider(above.collider)) return;
    const engine::Bounds shelf = above.collider->bounds();
    engine::Vector3& v = jump.jumpStartVelocity;
    v.z = std::min(v.z, -10.0f);
    // The minimum upward speed grows with the height between plant and shelf top and is full at 5
    // units: a gap of 2 gives 25 * 0.4 = 10. A throw that is already faster keeps its speed.
    v.y = std::max(v.y, 25.0f * MotionClamp01(std::fabs(p.y - (shelf.center.y + shelf.extents.y)) / 5.0f));
    // Share 0.75 is weight 3.25. From there to weight 4 the factor climbs from 1 to 1.2, giving
    // back a little of what the scaling above took from heavy plants.
    v *= MotionLerp(1.0f, 1.2f, (w - 0.75f) * 4.0f);
    // UpdateJump then uses weight share 0, so a heavy plant aimed at a shelf rises under the
    // gravity of a light one.
    jump.isWeightedJump = false;
}

int MotionWoozyEyes() {
    // The hash is computed on the first call and kept for later ones.
    static const int id = engine::Animator::StringToHash("EyeReactWoozy");
    return id;
}

} // namespace

// [SECTION] State changes -----------------------------------------------------------------------

void CharacterPlant::CheckForStateChange() {
    // At most one transition happens per call, and the order of the tests is their priority: from
    // Idle a target to follow wins over a jump, and a jump wins over flying.
    const float now = engine::Time::time();
    switch (state) {
    case State::Idle:
        if (_locomotionTarget.ShouldStartFollowing()) {
            // The flag must be down before walking begins. Left over from an earlier arrival, it
            // would send the plant back to Idle on the next check.
            _locomotionTarget.reachedTarget = false;
            TransitionToState(State::Walking);
        } else if (jumpState.shouldStart) {
            TransitionToState(State::Jumping);
        } else if (flyingState.shouldStart) {
            TransitionToState(State::Flying);
        }
        return;
    case State::Walking:
        if (jumpState.shouldStart) {
            TransitionToState(State::Jumping);
        } else if (flyingState.shouldStart) {
            TransitionToState(State::Flying);
        } else if (_locomotionTarget.reachedTarget) {
            // The order is moved to the place where the plant really stopped, and the velocity is
            // cleared so that Idle begins at rest.
            if (_locomotionTarget.order) _locomotionTarget.order->position = transform()->position();
            velocity = engine::Vector3(0.0f);
            TransitionToState(State::Idle);
        } else {
            // Arrival means a speed below about 0.045 (its square below 0.002) with nothing new to
            // follow. The flag is read on the next check, so a jump or a flight requested in
            // between still goes first.
            _locomotionTarget.reachedTarget =
                glm::dot(velocity, velocity) < 0.002f && !_locomotionTarget.ShouldStartFollowing();
        }
        return;
    case State::Jumping: {
        // A followed target is required as well, because the Flying case drops back to Jumping as
        // soon as there is none.
        if (flyingState.shouldStart && _locomotionTarget.followingTarget) {
            TransitionToState(State::Flying);
            return;
        }
        // The floor test waits until the plant falls and no longer moves up, so passing the
        // floor's height on the way up does not end the jump.
        if (jumpState.isFalling && velocity.y <= 0.1f)
            jumpState.isJumping = std::fabs(transform()->position().y - floorInfo.point.y) >= 0.00001f;
        if (jumpState.isJumping) return;
        // The order matters here: the parts hear of the landing while state is still Jumping, and
        // the transition's Shake reads the landing velocity before it is damped below.
        OnJumpEnd();
        TransitionToState(State::Walking);
        const float a = std::fabs(velocity.y);
        const bool hard = a > kMotionHardSpeed;
        if (_stateSoundController) _stateSoundController->Landed(a * weight, hard, MotionSavedWet());
        if (hard && attachmentPoints) attachmentPoints->AnimateEyeReaction(MotionWoozyEyes());
        // Landing keeps half the velocity with both modifiers at 0, all of it at leg modifier 1
        // and weight modifier 0, and a fifth when both are 1.
        velocity *= (0.5f + 0.5f * MotionClamp01(legLengthModifier)) * (1.0f - 0.8f * MotionClamp01(weightModifier));
        return;
    }
    case State::Flying: {
        const engine::Vector3 p = transform()->position();
        // The half second of grace keeps a plant that was just picked up from the main floor from
        // landing again before it has lifted off.
        if (now - flyingState.startedTime >= 0.5f && !flyingState.simmulatingSwimming && floorInfo.isMainFloor &&
            std::fabs(p.y - floorInfo.point.y) <= 0.001f) {
            // The downward push is at least the plant's weight, even in a slow touchdown: at
            // weight 2 a vertical speed of -3 gives -6, and a speed of 0 gives -2. The same amount
            // drives the landing sound.
            const engine::Vector3 push(velocity.x * weight, std::min(velocity.y * weight, -weight),
                                       velocity.z * weight);
            if (body) body->ApplyPushForce(push);
            TransitionToState(State::Walking);
            if (_stateSoundController) _stateSoundController->Landed(std::fabs(push.y), false, MotionSavedWet());
        } else if (!_locomotionTarget.followingTarget) {
            TransitionToState(State::Jumping);
            // The transition has already replaced the flying velocity with the jump's start
            // velocity, so this measures the throw itself; the limit is a speed of about 7.1.
            if (glm::dot(velocity, velocity) > 50.0f && _stateSoundController) _stateSoundController->Thrown();
        }
        return;
    }
    default: engine::Debug::LogError(kNotAValidState); return;
    }
}

// [SECTION] Entering and leaving states ---------------------------------------------------------

void CharacterPlant::TransitionToState(State next) {
    // state is not written until the last line, so whatever the entry and exit actions call still
    // sees the old state.
    const State old = state;
    const float now = engine::Time::time();
    // Entry actions of the new state first.
    switch (next) {
    case State::Idle: _idleStartTime = now; break;
    case State::Walking: break;
    case State::Jumping: {
        jumpState.startedTime = jumpState.fallTime = now;
        jumpState.hasPlayedSound = false;
        jumpState.isFalling = false;
        jumpState.isJumping = true;
        jumpState.jumpUsed = true;
        // This has to be set before MotionFling, which may switch it off, and MotionFling in turn
        // has to run before OnJumpStart copies the start velocity.
        jumpState.isWeightedJump = true;
        jumpState.startedInMidAir = old == State::Flying;
        if (old == State::Flying && !flyingState.startedInMidAir && now - flyingState.startedTime < 0.5f)
            MotionFling(*this);
        if (_stateSoundController) _stateSoundController->Jumped();
        OnJumpStart();
        break;
    }
    case State::Flying:
        flyingState.startedTime = now;
        flyingState.flyingUsed = true;
        // Caught in the middle of a jump, the plant skips the flight's slow start in UpdateFlying,
        // and letting go quickly does not count as a fling.
        flyingState.startedInMidAir = jumpState.isJumping;
        flyingState.startedInMainFloor = OverMainFloor();
        flyingState.hasPlayedSound = false;
        if (_stateSoundController) _stateSoundController->PickedUp();
        OnFlyStart();
        break;
    default: engine::Debug::LogError(kNotAValidState); break;
    }
    // Then the exit actions of the old one.
    switch (old) {
    case State::Flying:
        // Entry actions have already run at this point. Clearing the flags on the way to Jumping
        // would undo the isJumping that the entry just set, and the new jump would end at the next
        // check.
        if (next != State::Jumping) jumpState.isFalling = jumpState.isJumping = false;
        OnFlyEnd();
        break;
    case State::Jumping:
        jumpState.isFalling = false;
        jumpState.ignoreFloorID = -1;
        // A zero vector asks Shake to use the plant's current velocity, here the one it lands
        // with.
        if (next == State::Walking) Shake(engine::Vector3(0.0f));
        break;
    case State::Idle:
        // Leaving Idle cuts an idle reaction short. A next call time of -1 lies in the past, so
        // the next Idle need not sit out the rest of the old 10 to 20 s wait.
        if (characterAnimator && characterAnimator->IsIdling()) {
            if (characterReactor) characterReactor->StopReaction();
            _nextIdleCallTime = -1.0f;
        }
        if (characterAnimator) characterAnimator->SetMaskType(CharacterMaskType::BodyOnly);
        break;
    default: break;
    }
    state = next;
}

// Runs at the start of a jump and again when a falling plant bounces upward. Both callers must
// have filled jumpStartVelocity, since it overwrites the whole velocity before the parts are told.
void CharacterPlant::OnJumpStart() {
    velocity = jumpState.jumpStartVelocity;
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnJumpStart();
}

void CharacterPlant::OnJumpEnd() {
    if (nurtureEffects) nurtureEffects->OnJumpEnd();
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnJumpEnd();
}

void CharacterPlant::OnFlyStart() {
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnFlyStart();
    AnimateHappyReaction();
}

void CharacterPlant::OnFlyEnd() {
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnFlyEnd();
    AnimateHappyReaction();
}

// [SECTION] Walking -----------------------------------------------------------------------------

void CharacterPlant::UpdateWalking() {
    // Steering has an order of precedence: a followed target, then the force left from a release,
    // then a collision push, and free deceleration when none applies. The first three choose a
    // target point and share the steering code at the end.
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 u = velocity;
    engine::Vector3 target;
    if (_locomotionTarget.followingTarget && _locomotionTarget.order) {
        target = _locomotionTarget.order->position;
        // A NaN or infinite target would spread into the velocity and from there into the
        // position, so the origin is used instead.
        if (!MotionIsFinite(target)) target = engine::Vector3(0.0f);
        _applyingCollisionImpact = false;
    } else if (_releaseForce != engine::Vector3(0.0f)) {
        // Legs that take no steps (none, or empty ones) count the walk's steps by time.
        if (now - _lastCountedStepTime > kMotionStepWithoutFootstep) {
            --_pendingFootsteps;
            _lastCountedStepTime = now;
        }
        // The target moves along with the plant, so the pull stays the same until the steps run
        // out. With 2 steps pending the count falls below 0 at the third one, and that frame still
        // steers by the old force.
        target = p + _releaseForce;
        if (_pendingFootsteps < 0) _releaseForce = engine::Vector3(0.0f);
        _applyingCollisionImpact = false;
    } else if (!_applyingCollisionImpact) {
        // Free deceleration along the curve from the velocity it had when steering stopped.
        if (_decelerateStartTime < 0.0f) {
            _decelerateStartTime = now;
            _decelerateStartVelocity = u;
        }
        // A leg modifier of 1 halves the time the curve sees, so the plant glides twice as long.
        const float t = (now - _decelerateStartTime) * MotionLerp(1.0f, 0.5f, legLengthModifier);
        velocity = _decelerateStartVelocity *
                   MotionCurve(*this, &CharacterAnimationCurvesBlueprint::decelerationCurve, t, 0.0f);
        return;
    } else {
        // Despite its name this value divides the time, so a larger one stretches the push: with
        // 2, a duration of 1 ends after 2 s. Values of 0 or below count as 1.
        const float speedOfPush = _collisionAnimationSpeed > 0.0f ? _collisionAnimationSpeed : 1.0f;
        const float t = (now - _collisionStartTime) / speedOfPush;
        _collisionImpactForce =
            _collisionImpartStartForce * (_collisionCurve.keys().empty() ? 1.0f : _collisionCurve.Evaluate(t));
        target = p + _collisionImpactForce;
        if (t > _collisionDuration) _applyingCollisionImpact = false;
    }
    // Damping, steering, top speed, arrival.
    const float k =
        std::min(dt * MotionLerp(1.0f, 0.0f, weightModifier) * damp * MotionLerp(1.0f, 0.5f, legLengthModifier), 1.0f);
    velocity -= velocity * k;
    // Long legs pull up to 8 times as hard toward the target and full weight cuts the pull to a
    // twentieth; with both modifiers at 1 the product is 0.4.
    const float f = speedBoostModifier * toTargetFactor * MotionLerp(1.0f, 8.0f, legLengthModifier) *
                    MotionLerp(1.0f, 0.05f, weightModifier);
    const float d = glm::length(target - p);
    // The pull aims from where the old velocity would carry the plant this frame, which reduces
    // overshoot. The change in velocity is capped at the remaining distance, so it fades near the
    // target.
    velocity += MotionClampMagnitude((target - (p + u * dt)) * f * dt, d);
    velocity = MotionClampMagnitude(velocity, speedBoostModifier * maxSpeed * MotionLerp(1.0f, 0.5f, weightModifier));
    // A faster plant reads the arrival curve at a shorter distance: a boost of 2 gives 0.5, the
    // lerp gives 0.75, and a distance of 4 is looked up as 3. A boost of 0 would divide by zero
    // and counts as 1.
    const float boost = speedBoostModifier != 0.0f ? 1.0f / speedBoostModifier : 1.0f;
    velocity *= MotionCurve(*this, &CharacterAnimationCurvesBlueprint::velocityDampeningAtTargetPosition,
                            d * MotionLerp(0.5f, 1.0f, boost), 1.0f);
    // Steering ends any deceleration; the next free frame then captures a fresh start velocity.
    _decelerateStartTime = -1.0f;
}

// [SECTION] Jumping -----------------------------------------------------------------------------

void CharacterPlant::UpdateJump() {
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    const float w = jumpState.isWeightedJump ? MotionWeightShare(weight) : 0.0f;
    // Light plants fall with half of gravity and those from weight 4 with 0.8 of it, unless the
    // jump is unweighted.
    float g = ignoreGravityTimer > 0.0f ? 0.0f : (0.5f + 0.3f * w) * gravity;
    // Gravity doubles over the first half second of the fall.
    if (jumpState.isFalling) g *= 1.0f + MotionClamp01(2.0f * (now - jumpState.fallTime));
    // The timer is lowered after gravity was chosen, so the frame in which it runs out is still
    // free of gravity.
    if (ignoreGravityTimer > 0.0f) ignoreGravityTimer -= dt;
    engine::Vector3& force = jumpState.jumpForce;
    // The vertical force fades at a rate tied to gravity, so it holds steady during the pause,
    // while the sideways force loses about half its value per second.
    force.y -= force.y * MotionClamp01(g * dt * 0.1f);
    force.x -= force.x * MotionClamp01(dt * 0.5f);
    velocity += (force + engine::Vector3(0.0f, -g, 0.0f)) * dt;
    if (velocity.y <= 0.0f && !jumpState.isFalling) {
        jumpState.isFalling = true;
        jumpState.fallTime = now;
    }
    // The grunt waits 0.06 s and plays once per jump; TransitionToState clears the flag. A bounce
    // does not clear it, so bounces stay silent here.
    if (!jumpState.hasPlayedSound && now - jumpState.startedTime > 0.06f) {
        jumpState.hasPlayedSound = true;
        if (characterVoice) characterVoice->PlayVoice(CharacterVoice::VoiceEffect::jumpGrunt, false);
    }
}

// [SECTION] Flying ------------------------------------------------------------------------------

void CharacterPlant::UpdateFlying() {
    // With nothing to follow the velocity is left as it is, and CheckForStateChange turns the
    // flight into a jump.
    if (!_locomotionTarget.followingTarget || !_locomotionTarget.order) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 target = _locomotionTarget.order->position;
    if (!MotionIsFinite(target)) target = engine::Vector3(0.0f);
    const engine::Vector3 p = transform()->position();
    const float t = now - flyingState.startedTime;
    const float s = flyingState.startedInMidAir
                        ? 1.0f
                        : MotionCurve(*this, &CharacterAnimationCurvesBlueprint::flyingStartSpeedFactor, t, 1.0f);
    // The distance is taken before the touch offset is added below, so the slowing near the target
    // refers to the order's own position.
    const float e = MotionCurve(*this, &CharacterAnimationCurvesBlueprint::velocityDampeningAtTargetPosition,
                                glm::length(target - p), 1.0f);
    if (flyingState.simmulatingSwimming) {
        // The velocity that reaches the target this frame; dt 0 keeps the velocity.
        if (dt > 0.0f) velocity = MotionLerp(velocity, (target - p) / dt, dt * 20.0f);
        if (t > 3.0f && blueprint && blueprint->likesWater && characterVoice && characterVoice->Available(2.0f))
            characterVoice->PlayVoice(CharacterVoice::VoiceEffect::singing, false);
        return;
    }
    if (HasTouch()) target.y += FLYING_OFFSET;
    const engine::Vector3 u = velocity;
    // Damping can remove at most the whole velocity, so a long frame does not turn it around.
    velocity -= MotionClampMagnitude(u * dt * flyingDamping, glm::length(u));
    flyingState.toTarget = target - (p + u * dt);
    if (t > 3.0f && characterVoice && characterVoice->Available(4.0f) && glm::dot(velocity, velocity) > 100.0f)
        characterVoice->PlayVoice(CharacterVoice::VoiceEffect::anticipation, false);
    const float m = MotionLerp(1.0f, 0.5f, weightModifier);
    // The start factor scales the whole velocity and not just the new pull, so a value below 1
    // takes effect again in each frame and holds the plant back at takeoff.
    velocity = (velocity + flyingState.toTarget * e * m * flyingToTargetFactor * dt) * s;
    velocity = MotionClampMagnitude(velocity, flyingMaxSpeed * m);
}

// [SECTION] Idle --------------------------------------------------------------------------------

void CharacterPlant::UpdateIdle() {
    const float now = engine::Time::time();
    const bool stepping = legs && legs->IsDoingFootstep();
    const auto& scene = _sceneController;
    if (characterAnimator) {
        // Just after a touch in the chart scene the body mask stays on. Elsewhere it is lifted
        // once no footstep is under way, and the type check avoids setting None again.
        if (scene && scene->SceneKind() == LabSceneKind::Chart && now - _lastTouchTime < 0.5f)
            characterAnimator->SetMaskType(CharacterMaskType::BodyOnly);
        else if (!stepping && characterAnimator->GetMaskType() != CharacterMaskType::None)
            characterAnimator->SetMaskType(CharacterMaskType::None);
    }
    const bool canIdle = !characterReactor || characterReactor->CanIdle();
    if (!(now > _idleStartTime && now - _lastTouchTime > 1.0f && canIdle && !stepping && now > _nextIdleCallTime))
        return;
    // The next wait is drawn before the reactor is checked, so a plant without one also passes
    // this block just once per wait.
    _nextIdleCallTime = now + engine::Random::Range(10.0f, 20.0f);
    if (!characterReactor) return;
    const bool breakers = scene && scene->ShouldPlayIdleBreakers();
    // The livelier Idle reaction needs a looping, running idle animation and a scene that allows
    // it; otherwise the reactor is asked for IdleLoop.
    const bool idleBreaker =
        characterAnimator && characterAnimator->IsLoopingIdle() && characterAnimator->IsAnimating() && breakers;
    characterReactor->LookAtThenReact(characterReactor->LastLookAtPosition(), nullptr,
                                      idleBreaker ? ReactionEnum::Idle : ReactionEnum::IdleLoop, 0.0f, 0.0f, 0.0f,
                                      -1.0f, false);
}

// [SECTION] Collisions and the floor ------------------------------------------------------------

void CharacterPlant::UpdateCollisions() {
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 v0 = velocity;
    // The step works on a proposed position: it is corrected by floor, shelves, walls and ledges,
    // and the result is turned back into a velocity. The transform itself is not moved here.
    engine::Vector3 n = p + velocity * dt;
    // The probe is held at the current floor's height or above. A fast fall could otherwise
    // propose a point under that floor, and the search would find a lower one.
    UpdateFloorData({n.x, std::max(floorInfo.point.y, n.y), n.z});
    const bool grounded = state == State::Idle || state == State::Walking;
    if (grounded) {
        n.y = engine::Mathf::MoveTowards(n.y, floorInfo.point.y, gravity * dt);
        if (_collisionManager && OverMainFloor()) n = CollisionManager::SolveShelfCollision(p, n, false);
    }
    n.y = std::max(n.y, floorInfo.point.y);
    // This copy is taken after the floor correction, so for a jump any later difference comes from
    // the walls or the ceiling and landing does not count as a bounce.
    const engine::Vector3 unclamped = n;
    const bool clamped = _collisionManager && _collisionManager->ClampPositionToWalls(n, bodyBounds);
    if (clamped) {
        if (state == State::Jumping || state == State::Flying) {
            float impact = 0.0f;
            // Being pushed down means the ceiling was hit, and the upward speed counts; otherwise
            // the sideways speed does. Moving 0.3 in a 0.02 s frame is an impact of 15.
            if (dt > 0.0f) impact = n.y < unclamped.y ? (unclamped.y - p.y) / dt : std::fabs(unclamped.x - p.x) / dt;
            // Contacts at 8 or less, or within 0.2 s of the last one, make no sound. The counter
            // grows on hard hits alone, and the flag passed along is true at counts that are
            // multiples of 5, including 0.
            if (impact > 8.0f && now - _lastImpactTime > 0.2f) {
                _lastImpactTime = now;
                if (impact > LabStateSoundController::MIN_FORCE_FOR_HARD_IMPACT) ++_impacts;
                if (_stateSoundController) _stateSoundController->Impacted(impact, _impacts % 5 == 0);
            }
        } else {
            _impacts = 0;
        }
    }
    if (state == State::Walking && floorInfo.collider && collider) {
        const engine::Bounds floor = floorInfo.collider->bounds();
        const engine::Bounds own = collider->bounds();
        // The plant's centre may come within a quarter of its half-width of the edge: on a floor
        // of half-width 5, a plant of half-width 1 ranges over 4.75 to either side.
        const float q = own.extents.x * 0.25f;
        const float x =
            Utils::SoftClamp(p.x, n.x, {floor.center.x - (floor.extents.x - q), floor.center.x + (floor.extents.x - q)},
                             std::max(own.extents.x, 1e-4f));
        const float z =
            Utils::SoftClamp(p.z, n.z, {floor.center.z - (floor.extents.z - q), floor.center.z + (floor.extents.z - q)},
                             std::max(own.extents.z, 1e-4f));
        // These timers add up how long a ledge has been holding the walk back by more than 0.001,
        // and drop to 0 once it lets go. Depth does not count on the main floor.
        lockedByLedgeTimeZ = std::fabs(z - n.z) > 0.001f && !OverMainFloor() ? lockedByLedgeTimeZ + dt : 0.0f;
        lockedByLedgeTime = std::fabs(x - n.x) > 0.001f ? lockedByLedgeTime + dt : 0.0f;
        n.x = x;
        n.z = z;
    } else {
        lockedByLedgeTime = lockedByLedgeTimeZ = 0.0f;
    }
    // dt 0 (a paused clock) keeps the velocity.
    if (dt > 0.0f) velocity = (n - p) / dt;
    if (state != State::Jumping || n == unclamped) return;
    // A jump against a wall or the ceiling bounces, lighter plants more.
    const float w = MotionWeightShare(weight);
    // On the axis that was hit the bounce keeps half the speed for a light plant and a tenth from
    // weight 4. The other axis keeps 0.9 down to 0.5.
    const float r = 0.5f - 0.4f * w;
    const float h = 0.9f - 0.4f * w;
    engine::Vector3& force = jumpState.jumpForce;
    const bool wasFalling = jumpState.isFalling;
    if (n.y != unclamped.y) {
        if (n.y < unclamped.y) velocity.y = -r * velocity.y;
        velocity.x *= h;
        force.x *= h;
        force.y *= -r;
        const auto& scene = _sceneController;
        // A smash needs a plant that is still rising, inside a gravity pause such as the one
        // MotionFling starts, in the lab scene, and within half a second of _smashHitTime.
        if (!jumpState.isFalling && ignoreGravityTimer > 0.0f && scene && scene->SceneKind() == LabSceneKind::Lab &&
            now - _smashHitTime < 0.5f) {
            // The ceiling smashed: the camera shakes and the cistern is told.
            if (labCamera) labCamera->StartCameraShake(10.0f, {velocity.x, velocity.y});
            if (onCeilingSmashed) onCeilingSmashed();
        }
    }
    if (n.x != unclamped.x) {
        velocity.x *= -r;
        velocity.y *= h;
        force.x *= -r;
        force.y *= h;
        // The speed is taken from before the step, because the wall has already cut the current
        // velocity.
        const float impact = glm::length(v0);
        if (_stateSoundController) _stateSoundController->Impacted(impact * weight, impact > kMotionHardSpeed);
    }
    const bool fallingNow = velocity.y <= 0.0f;
    // A bounce that turns a fall into a rise restarts the jump without a state change. The
    // velocity must be stored first, since OnJumpStart copies it back from jumpStartVelocity.
    if (wasFalling && !fallingNow) {
        jumpState.startedTime = jumpState.fallTime = now;
        jumpState.isFalling = false;
        jumpState.jumpStartVelocity = velocity;
        OnJumpStart();
    } else if (!wasFalling && fallingNow) {
        // A bounce that ends the rise starts the fall clock now, so the growing gravity in
        // UpdateJump begins from its base value.
        jumpState.isFalling = true;
        jumpState.fallTime = now;
    }
}

void CharacterPlant::UpdateFloorData(const engine::Vector3& position) {
    if (!_collisionManager) return;
    // Raising the probe by half a unit keeps a floor exactly at the plant's feet below it.
    const engine::Vector3 probe = position + engine::Vector3(0.0f, 0.5f, 0.0f);
    // While flying or rising, only the main floor counts, so a shelf does not catch the plant from
    // underneath. Without a valid result the last floor stays in force.
    if (state == State::Flying || (state == State::Jumping && !jumpState.isFalling)) {
        const FloorInfo main = _collisionManager->GetFloorInfoOnMainFloor(probe);
        if (main.isValid) floorInfo = main;
        return;
    }
    const FloorInfo below = _collisionManager->GetFloorInfoBelowPosition(probe);
    if (!below.isValid) return;
    // The floor to ignore does not replace the current one; -1 means there is none, and leaving
    // Jumping resets it to that.
    if (jumpState.ignoreFloorID != -1 && below.collider && below.collider->GetInstanceID() == jumpState.ignoreFloorID)
        return;
    floorInfo = below;
}

// [SECTION] Speed and turning -------------------------------------------------------------------

void CharacterPlant::UpdateSpeedData() {
    // This comes first because a single NaN blended into smoothVelocity would stay there for good.
    if (Utils::IsNan(velocity) || !MotionIsFinite(velocity)) velocity = engine::Vector3(0.0f);
    speed = glm::length(velocity);
    // _prevVelocity is the velocity at the last sharp turn, not that of the last frame. From
    // (3,0,0) a change to (0,0,3) gives a dot product of 0 and counts as a turn, and so does
    // setting off from zero.
    if (speed > 0.2f && glm::dot(velocity, _prevVelocity) < 0.1f) {
        if (!characterAnimator || !characterAnimator->IsAnimating()) AnimateHappyReaction();
        _prevVelocity = velocity;
    }
    // At a top speed of 5 the rate is 30 per second, about half the gap per frame at 60 frames per
    // second; slower plants are smoothed more.
    const float rate = MotionLerp(1.0f, 30.0f, maxSpeed / 5.0f) * engine::Time::smoothDeltaTime();
    smoothVelocity = MotionLerp(smoothVelocity, velocity, rate);
    smoothSpeed = glm::length(smoothVelocity);
}

void CharacterPlant::UpdateRotation() {
    // Besides keeping a resting plant's facing, this guards the divisions by speed in the tilt
    // below.
    if (speed <= 0.01f) return;
    const float dt = engine::Time::deltaTime();
    engine::Vector3 v = velocity;
    if (_locomotionTarget.order) v = GetMovementRotation() * v;
    engine::Vector3 d(v.x, 0.0f, v.z);
    const float length = glm::length(d);
    d = length < 0.00001f ? engine::Vector3(0.0f) : d / length;
    if (maxYRotation == 0.0f) {
        d = {0.0f, 0.0f, 1.0f};
    } else {
        // Raising z limits the yaw on either side of forward: with a limit of 45 degrees, motion
        // straight along x gets z = 1 and turns 45 degrees. Motion straight backward becomes a
        // zero direction and leaves the rotation alone.
        d.z = std::max(d.z, std::fabs(d.x / std::tan(maxYRotation * engine::Mathf::Deg2Rad)));
    }
    engine::Vector3 up(0.0f, 1.0f, 0.0f);
    float rate = speed * 0.5f;
    if (state == State::Flying) {
        // A seedling flown by a cutscene faces what it looks at rather than where it moves, and
        // turns faster the slower it flies.
        if (IsSeedling() && std::dynamic_pointer_cast<CutSceneLocomotion>(locomotion)) {
            rate = 0.2f;
            d = {0.0f, 0.0f, 1.0f};
            engine::Vector3 looking(0.0f);
            if (lookAt && lookAt->GetLookAtPosition(looking)) {
                const engine::Vector3 to = looking - transform()->position();
                const engine::Vector3 flat(to.x, 0.0f, to.z);
                const float l = glm::length(flat);
                d = l < 0.00001f ? engine::Vector3(0.0f) : flat / l;
                rate = MotionLerp(0.2f, 2.0f, 1.0f - NormalizedSpeed());
            }
        } else {
            // The tilt begins above 20% of top speed and is full at top speed. Its y part stays at
            // 0.5 or more, so the plant leans but does not tip over.
            const float k = maxSpeed > 0.0f ? MotionClamp01((smoothSpeed - 0.2f * maxSpeed) / (0.8f * maxSpeed)) : 0.0f;
            const engine::Vector3 tilt(std::clamp(velocity.x / speed, -0.1f, 0.1f),
                                       std::clamp(velocity.y / speed, 0.5f, 1.0f),
                                       std::clamp(velocity.z / speed, -0.5f, 0.5f));
            up = MotionLerp(engine::Vector3(0.0f, 1.0f, 0.0f), tilt, k);
            rate = speed * 0.2f;
        }
    }
    if (d == engine::Vector3(0.0f)) return;
    // The normalised interpolation toward the look rotation, the shorter way round.
    const engine::Quaternion from = transform()->rotation();
    engine::Quaternion look = engine::Quat::LookRotation(d, up);
    if (glm::dot(from, look) < 0.0f) look = -look;
    const float t = MotionClamp01(rate * dt);
    const engine::Quaternion mixed = from * (1.0f - t) + look * t;
    if (glm::length(mixed) > 0.0f) transform()->SetRotation(glm::normalize(mixed));
}

// [SECTION] Camera shake ------------------------------------------------------------------------

void CharacterPlant::Shake(engine::Vector3 shakeVelocity) {
    // A shake already running is left to finish, and plants below weight 4 cause none.
    if (!labCamera || labCamera->IsShaking() || weight < 4.0f) return;
    if (shakeVelocity == engine::Vector3(0.0f)) shakeVelocity = velocity;
    // The strength runs from half at weight 4 to full at weight 6, times the normalised speed.
    const float amount = (0.5f + 0.5f * MotionClamp01((weight - 4.0f) / 2.0f)) * NormalizedSpeed();
    labCamera->StartCameraShake(amount, {shakeVelocity.x, shakeVelocity.y});
}

} // namespace Gruvio
