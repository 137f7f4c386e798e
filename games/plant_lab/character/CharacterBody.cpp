// The living body: set-up, the offsets and turns of its tick, touches, jumps, flights, pushes and
// the body scaling.
#include "games/plant_lab/character/CharacterBody.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/Vec2.h"
#include "games/plant_lab/base/VectorExtensions.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/internal/WalkCurves.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp01;

// Steps from a towards b by at most maxDelta and lands exactly on b once it is within reach, so
// callers settle without jitter. From the origin to (3, 4, 0) with maxDelta 1 gives (0.6, 0.8, 0).
// The zero-length test keeps the division defined.
Vector3 BodyMoveTowards(const Vector3& a, const Vector3& b, float maxDelta) {
    const Vector3 d = b - a;
    const float length = glm::length(d);
    if (length <= maxDelta || length == 0.0f) return b;
    return a + d / length * maxDelta;
}

// t wrapped into [0, length); 0 for a length that is not positive.
float BodyRepeat(float t, float length) {
    // Written as a negation so that a NaN length also ends here. fmod keeps the sign of t, hence
    // the correction below: -0.5 over a length of 2 becomes 1.5.
    if (!(length > 0.0f)) return 0.0f;
    const float r = std::fmod(t, length);
    return r < 0.0f ? r + length : r;
}

} // namespace

bool CharacterBody::IsChartScene() const { return character && character->SceneKind() == LabSceneKind::Chart; }

// Records the rest pose that Tick adds to and Reset restores, so the bone must still be at rest
// when this runs. Without a curve set the durations keep their values, zero by default.
void CharacterBody::Setup() {
    auto t = transform();
    if (!t || !character) return;
    _originalLocalPos = t->localPosition();
    _originalLocalRotation = t->localRotation();
    if (auto bp = character->animationCurveBlueprint()) {
        _onTouchRotationAnimationDuration = bp->onTouchStartRotationOffset.GetDuration();
        _verticalOffsetAnimationDuration = AnimationCurveExtensions::Duration(bp->onTouchStartVerticalOffset);
        _movingVerticalOffsetDuration = AnimationCurveExtensions::Duration(bp->movingVerticalOffset);
        _idleOffsetDuration = AnimationCurveExtensions::Duration(bp->idleVerticalOffset);
        _jumpStartAnticipationDuration = AnimationCurveExtensions::Duration(bp->jumpStartAnticipationOffset);
    }
    // On the chart the breath is weighted out altogether; the walking bob doesn't use this weight.
    _idleOffsetWeight = IsChartScene() ? 0.0f : 1.0f;
    _verticalOffsetGroundedMovementWeight = 1.0f;
    CacheScaleTransforms();
}

// Entry 0 is this body's own transform, and both scaling methods rely on that place to tell the
// body from its counter-scaled parts. Without a root_jnt_anim the list stays empty and scaling
// does nothing.
void CharacterBody::CacheScaleTransforms() {
    _scaleModifiers.clear();
    auto t = transform();
    if (!t) return;
    auto root = TransformExtensions::FindMatchingRecursively(t, "root_jnt_anim", false);
    if (!root) return;
    auto bubble = TransformExtensions::FindMatchingInChildren(root, "bubble");
    _scaleModifiers.push_back({t, t->localScale()});
    for (int i = 0; i < root->childCount(); ++i) {
        auto child = root->GetChild(i);
        if (!child || (bubble && child.get() == bubble.get())) continue;
        _scaleModifiers.push_back({child, child->localScale()});
    }
}

void CharacterBody::SetScaleModifier(const Vector3& scale) {
    scaleModifier = scale;
    // A zero axis gets an inverse of 0 rather than infinity. A scale of (1, 2, 1) gives (1, 0.5,
    // 1), which cancels the doubled height for the parts below.
    const Vector3 inverse{scale.x != 0.0f ? 1.0f / scale.x : 0.0f, scale.y != 0.0f ? 1.0f / scale.y : 0.0f,
                          scale.z != 0.0f ? 1.0f / scale.z : 0.0f};
    for (size_t i = 0; i < _scaleModifiers.size(); ++i) {
        auto& m = _scaleModifiers[i];
        if (!m.transform) continue;
        // Scales from the cached size, not the current one, so repeated calls don't compound.
        m.transform->SetLocalScale((i == 0 ? scale : inverse) * m.originalScale);
    }
}

void CharacterBody::WobbleScale(float strength, float speed) {
    const float now = engine::Time::time();
    for (size_t i = 0; i < _scaleModifiers.size(); ++i) {
        auto& m = _scaleModifiers[i];
        if (!m.transform) continue;
        // t runs through a cycle of 2, and p rises from 0 to 1 and falls back. The cubic smooths
        // its turning points, so k swings between 1 - strength and 1 + strength: 0.8 to 1.2 for a
        // strength of 0.2. The parts take 1 / k at their own delayed phase, so they don't exactly
        // cancel the body's scale. This writes the same scales as SetScaleModifier; the later call
        // wins.
        const float t = (now + 0.4f * static_cast<float>(i)) * speed;
        const float p = 1.0f - std::fabs(BodyRepeat(t, 2.0f) - 1.0f);
        const float k = (1.0f - strength) + 2.0f * strength * (3.0f * p * p - 2.0f * p * p * p);
        m.transform->SetLocalScale((i == 0 ? k : (k != 0.0f ? 1.0f / k : 0.0f)) * m.originalScale);
    }
}

// Restores only the bone's pose. The running offsets, weights and forces stay, so the next Tick
// carries on from them.
void CharacterBody::Reset() {
    if (auto t = transform()) {
        t->SetLocalRotation(_originalLocalRotation);
        t->SetLocalPosition(_originalLocalPos);
    }
}

// Each push restarts the hold time for the whole accumulated force. Longer legs raise both the
// push and its limit: a modifier of 0.5 multiplies the force by 4.5 and lifts the default limit
// from 20 to 110. Above the limit the vector is shortened but keeps its direction.
void CharacterBody::ApplyPushForce(const Vector3& force) {
    _pushForceRecoverTime = engine::Time::time();
    const float m = character ? Clamp01(character->legLengthModifier) : 0.0f;
    _externalPushForce = _externalPushForce + force * (1.0f + 7.0f * m);
    const float limit = maxPushForce * (1.0f + 9.0f * m);
    const float length = glm::length(_externalPushForce);
    if (length > limit && length > 0.0f) _externalPushForce *= limit / length;
}

void CharacterBody::OnTouchStart(const std::shared_ptr<PanState>&) {
    const float now = engine::Time::time();
    // A wobble still running is left to finish, so quick taps don't make the body snap. Each new
    // wobble leans to the other side. The start time begins at minus infinity, which lets the
    // first touch through.
    if (now - _onTouchRotationAnimationStartTime > _onTouchRotationAnimationDuration) {
        _onTouchRotationSign = -_onTouchRotationSign;
        _onTouchRotationAnimationStartTime = now;
    }
    if (now - _verticalOffsetAnimationStartTime > _verticalOffsetAnimationDuration)
        _verticalOffsetAnimationStartTime = now;
    _touchVerticalOffset = 0.0f;
}

void CharacterBody::OnTouchUpdate(const std::shared_ptr<PanState>& pan) {
    // The distance is absolute, so dragging down feeds the crouch just as lifting does.
    if (pan) _touchVerticalOffset = std::fabs(pan->CurrentTransformedPosition.y - pan->StartTransformedPosition.y);
}

void CharacterBody::OnTouchEnd(const std::shared_ptr<PanState>&) { _touchVerticalOffset = 0.0f; }

void CharacterBody::OnJumpStart() { _doingJumpStart = true; }

void CharacterBody::OnJumpEnd() {
    _landingTime = engine::Time::time();
    // The landing strength is the vertical speed at the moment of this call as a share of
    // flyingMaxSpeed: 2 against a maximum of 4 gives 0.5. Tick scales the landing tilt and dip
    // with it.
    _landForceFactor = character && character->flyingMaxSpeed > 0.0f
                           ? Clamp01(std::fabs(character->velocity.y) / character->flyingMaxSpeed)
                           : 0.0f;
}

void CharacterBody::OnFlyStart() {
    if (character) _flyingDirectionSign = character->flyingState.toTarget.x >= 0.0f ? 1.0f : -1.0f;
}

void CharacterBody::Tick() {
    auto t = transform();
    if (!t || !character) return;
    auto bpRef = character->animationCurveBlueprint();
    if (!bpRef) return;
    CharacterAnimationCurvesBlueprint& bp = *bpRef;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    const bool inAir = character->IsInAirState();
    const bool flying = character->state == CharacterPlant::State::Flying;
    const bool jumping = character->state == CharacterPlant::State::Jumping;
    const auto& flight = character->flyingState;
    const auto& jump = character->jumpState;
    const float legLength = character->legs ? character->legs->legLength : 0.0f;

    // 1. Ground weight, water weight.
    float& gw = _verticalOffsetGroundedMovementWeight;
    // The ground weight fades out in 0.05 s on leaving the ground and returns over 0.1 s, so the
    // bob and touch bounce don't pop.
    gw = engine::Mathf::MoveTowards(gw, inAir ? 0.0f : 1.0f, dt * (inAir ? 20.0f : 10.0f));
    _swimmingWeight = flight.underWaterLerp;
    const float s = _swimmingWeight;

    // 2.-5. Touch bounce, walk bob, breathing, and the share of bob against breath.
    _touchOffset = bp.onTouchStartVerticalOffset.Evaluate(now - _verticalOffsetAnimationStartTime);
    const float v = character->smoothSpeed;
    // On a full stop the bob plays on to the end of its cycle instead of freezing mid-stride, and
    // then rests there at phase 1. While walking, its clock runs at 0.7 times the speed and wraps.
    if (v == 0.0f && _movingVerticalOffsetTime != 0.0f)
        _movingVerticalOffsetTime =
            engine::Mathf::MoveTowards(_movingVerticalOffsetTime, _movingVerticalOffsetDuration, dt);
    else
        _movingVerticalOffsetTime =
            BodyRepeat(_movingVerticalOffsetTime + 0.7f * v * dt, _movingVerticalOffsetDuration);
    const float phase =
        _movingVerticalOffsetDuration > 0.0f ? _movingVerticalOffsetTime / _movingVerticalOffsetDuration : 0.0f;
    const float moving = WalkCurves::BodyMovingOffset(*character, phase);
    // The breath's clock slows as the plant speeds up and stands still from a speed of 1.
    _idleOffsetTime = BodyRepeat(_idleOffsetTime + (1.0f - Clamp01(v)) * dt, _idleOffsetDuration);
    const float idle = bp.idleVerticalOffset.Evaluate(_idleOffsetTime);
    // The bob has fully replaced the breath at half of maxSpeed: with a maximum of 2, a speed of
    // 0.5 gives an even mix.
    const float f = character->maxSpeed > 0.0f ? Clamp01(2.0f * v / character->maxSpeed) : 0.0f;

    // 6. Crouch under a lifting finger, spring on the jump.
    if (jump.isJumping) {
        if (_doingJumpStart) {
            const float since = now - jump.startedTime;
            // The crouch is multiplied down at each tick, so the curve's effect accumulates, and a
            // curve value of 1 clears it at once. After the anticipation time whatever remains is
            // held until the jump ends.
            _jumpPrepareOffset = _jumpPrepareOffset * (1.0f - bp.jumpStartAnticipationOffset.Evaluate(since));
            _doingJumpStart = since < _jumpStartAnticipationDuration;
        }
    } else {
        const Vector3 crouch{0.0f, 0.2f * bp.jumpPrepareOffset.Evaluate(_touchVerticalOffset), 0.0f};
        _jumpPrepareOffset = _jumpPrepareOffset + (crouch - _jumpPrepareOffset) * Clamp01(20.0f * dt);
    }

    // 7.-9. Water, lean into the velocity, the hovering loop.
    const float wf = 0.1f + 1.1f * Clamp01(flight.waterIntensityWeight);
    const float loopTime = BodyRepeat(now, 1.0f);
    const Vector3 swimLoop = bp.swimmingBodyTranslationLoop.EvaluateNormalized(loopTime, 1.0f);
    const engine::Vector2 c = flight.followingEnginePhysics ? engine::Vector2(0.0f) : bodyVelocityOffsetClamp;
    const Vector3 toVelocity =
        character->maxSpeed > 0.0f ? character->smoothVelocity / character->maxSpeed : Vector3(0.0f);
    const Vector3 leanTarget = Vec3::ComponentClamp(toVelocity, Vector3(c.x, c.y, c.x));
    // The lean catches up faster in a jump and freezes when the hovering loop has full weight.
    // Here and in flyLoop the weight is still the last tick's, as it is updated further down.
    _velocityOffset = _velocityOffset + (leanTarget - _velocityOffset) *
                                            Clamp01((jumping ? 25.0f : 5.0f) * dt * (1.0f - _flyingLoopWeight));
    const Vector3 flyLoop =
        bp.flyingBodyTranslationLoop.EvaluateNormalized(loopTime, 1.0f) * Clamp01(_flyingLoopWeight);

    // 10. Take-off.
    float b = 0.0f;
    if (!flying || flight.followingEnginePhysics) {
        _flyingBodyRotationStart =
            QuaternionExtensions::Nlerp(_flyingBodyRotationStart, engine::Quat::identity, 20.0f * dt);
        _flyingBodyTranslationStart = BodyMoveTowards(_flyingBodyTranslationStart, Vector3(0.0f), 5.0f * dt);
    } else {
        // The take-off curves are blended in over the first 0.1 s, after which the translation is
        // the curve itself. Its height scales with the legs' length, so a plant without legs gets
        // no vertical take-off. The hovering loop is let in only after that time and with no water
        // weight at all.
        const float since = now - flight.startedTime;
        _flyingBodyRotationStart = QuaternionExtensions::Nlerp(
            _flyingBodyRotationStart, bp.flyingBodyRotationStart.Evaluate(since, flight.toTarget.x), since / 0.1f);
        const Vector3 e = bp.flyingBodyTranslationStart.Evaluate(since, _flyingDirectionSign);
        const Vector3 toward{e.x, e.y * legLength, e.z};
        _flyingBodyTranslationStart =
            _flyingBodyTranslationStart + (toward - _flyingBodyTranslationStart) * Clamp01(since / 0.1f);
        b = since / 0.1f > 1.0f && s == 0.0f ? 1.0f : 0.0f;
    }
    _flyingLoopWeight = engine::Mathf::MoveTowards(_flyingLoopWeight, b, 5.0f * dt);

    // 11. Landing.
    _landingRotation = bp.landingBodyRotation.Evaluate(now - _landingTime, _landForceFactor);
    _landingOffset = legLength * bp.landingBodyTranslation.Evaluate(now - _landingTime, 0.5f * _landForceFactor);

    // 12.-14. The position.
    const float breath = idle * _idleOffsetWeight;
    // The swimming weight crossfades two groups: crouch, hover, landing, lean and take-off fade
    // out as the swimming loop fades in. The rest pose, shoves and ground bob are not scaled by
    // it.
    Vector3 local = _externalForce + _originalLocalPos +
                    Vector3(0.0f, gw * _touchOffset + gw * (breath + (moving - breath) * f), 0.0f) +
                    _jumpPrepareOffset * (1.0f - s) + swimLoop * (s * wf) +
                    (flyLoop + _landingOffset + _velocityOffset + _flyingBodyTranslationStart) * (1.0f - s);
    // minBodyY serves only as a switch here; the height of the limit comes from the scene bounds,
    // less 0.1. Those are compared in world space, hence the trip through the parent and back.
    if (std::isfinite(minBodyY)) {
        if (auto manager = character->_collisionManager ? character->_collisionManager : CollisionManager::Instance()) {
            auto parent = t->parent();
            Vector3 world = parent ? parent->TransformPoint(local) : local;
            world.y = std::max(world.y, manager->sceneBounds.min().y - 0.1f);
            local = parent ? parent->InverseTransformPoint(world) : world;
        }
    }
    t->SetLocalPosition(local);

    // 15. Shoves decay for the next frame: a push keeps pushing for 0.1 s, then fades over 0.15 s.
    const float legModifier = Clamp01(character->legLengthModifier);
    // The damping is capped at the force's own length, so a long frame can't reverse it: 20 over
    // 0.1 s would otherwise remove twice the force.
    Vector3 decay = _externalForce * damingPushForce * dt;
    const float forceLength = glm::length(_externalForce);
    const float decayLength = glm::length(decay);
    if (decayLength > forceLength && decayLength > 0.0f) decay *= forceLength / decayLength;
    _externalForce -= decay;
    _externalForce += _externalPushForce * dt;
    // The rate of fading is zero for the first 0.1 s after a push, half at 0.175 s and full from
    // 0.25 s.
    _externalPushForce = BodyMoveTowards(_externalPushForce, Vector3(0.0f),
                                         Clamp01((now - _pushForceRecoverTime - 0.1f) / 0.15f) * pushForceLerpToZero *
                                             (1.0f + 7.0f * legModifier) * dt);

    // 16. Lean.
    const Vector3 forward = character->transform()->forward();
    // Measured after the floor limit and with shoves included, so the body leans with whatever
    // moved it sideways. Long legs halve the range, which reads the curve further out for the same
    // offset. The turn is about the bone's own x axis, so its sign follows the facing; a forward.x
    // of 0.3 gives a side of 0.6, and from 0.5 it is full.
    const float x = local.x - _originalLocalPos.x;
    const float leanRange = (1.0f - 0.5f * legModifier) * bodyVelocityOffsetClamp.x;
    const float side = std::min(2.0f * std::fabs(forward.x), 1.0f) * (forward.x >= 0.0f ? 1.0f : -1.0f);
    const float angle = (leanRange != 0.0f ? bp.bodyOffsetToRotation.Evaluate(x / leanRange) : 0.0f) * side;
    const Quaternion lean = engine::Quat::AngleAxis(angle, engine::Vec3::right);

    // 17. Stride sway, flipping side at every stride.
    if (_forwardRotationTime > phase) _sidewaysWalkRotationSign = -_sidewaysWalkRotationSign;
    _forwardRotationTime = phase;
    const Quaternion sway =
        QuaternionExtensions::Nlerp(engine::Quat::identity,
                                    WalkCurves::BodyMovingRotationOffset(
                                        *character, (1.0f - _flyingLoopWeight) * phase * gw, _sidewaysWalkRotationSign),
                                    v);

    // 18.-21. Touch wobble, hovering turn, flight facing, swimming rock.
    _onTouchStartRotation = QuaternionExtensions::Nlerp(
        engine::Quat::identity,
        bp.onTouchStartRotationOffset.Evaluate(now - _onTouchRotationAnimationStartTime, _onTouchRotationSign), gw);
    const Quaternion loopR = QuaternionExtensions::Nlerp(
        engine::Quat::identity, bp.flyingBodyRotationLoop.EvaluateNormalized(loopTime, 1.0f), _flyingLoopWeight);
    const Vector3 sv = character->smoothVelocity;
    // With z fixed at 1, the clamps limit the turn to about 17 degrees sideways and 11 degrees up
    // or down, however fast the plant flies.
    const Quaternion facing = engine::Quat::LookRotation(
        {engine::Mathf::Clamp(sv.x, -0.3f, 0.3f), engine::Mathf::Clamp(sv.y, -0.2f, 0.2f), 1.0f}, engine::Vec3::up);
    _flyingBodyRotation = engine::Quat::Slerp(_flyingBodyRotation, facing, 10.0f * dt);
    _flyingBodyRotation = QuaternionExtensions::Nlerp(engine::Quat::identity, _flyingBodyRotation, _flyingLoopWeight);
    const bool simulatingSwim = flying && flight.simmulatingSwimming;
    if (simulatingSwim)
        _swimmingRotation = QuaternionExtensions::Nlerp(_swimmingRotation, flight.swimmingRotation, 20.0f * dt);
    _swimmingRotation = QuaternionExtensions::Nlerp(engine::Quat::identity, _swimmingRotation, wf * s);
    // Under water the rocking loop is added to the simulated swimming turn, or replaces the fading
    // one when no swimming is simulated.
    if (flight.underWater) {
        const Quaternion r = bp.swimmingBodyRotationLoop.EvaluateNormalized(loopTime, 1.0f);
        _swimmingRotation = simulatingSwim ? _swimmingRotation * r : r;
    }

    // 22. The rotation.
    t->SetLocalRotation(_originalLocalRotation * sway * _landingRotation * loopR * _flyingBodyRotation *
                        _flyingBodyRotationStart * _onTouchStartRotation * lean * _swimmingRotation);
}

void CharacterBody::OnAfterInstantiate(const engine::CloneMap& map) {
    CharacterSubcomponent::OnAfterInstantiate(map);
    // A clone's cached bones must be its own; left unmapped, scaling the clone would stretch the
    // bones of the plant it was copied from.
    for (auto& m : _scaleModifiers) map.Remap(m.transform);
}

} // namespace Gruvio

namespace Gruvio {

engine::Ref<CharacterBody> CharacterBody::AddToPlantTemplate(engine::GameObject& root) {
    // Tick writes the pose of the transform that holds this component, so the choice of object
    // decides what moves: the bone alone, or the whole plant in the fallback.
    auto bone = TransformExtensions::FindRecursively(root.transform(), kBodyBone, false);
    return bone ? bone->gameObject()->AddComponent<CharacterBody>() : root.AddComponent<CharacterBody>();
}

} // namespace Gruvio
