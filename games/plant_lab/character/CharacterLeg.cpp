// The procedural leg: set-up over the rig's bones, the three regimes of its tick (flying, jumping,
// grounded), the knee and the bone solve.
#include "games/plant_lab/character/CharacterLeg.h"
#include "engine/physics/Collider.h"
#include "games/plant_lab/character/JiggleBone.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/VectorExtensions.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/internal/WalkCurves.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Gruvio {

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp01;

// Moves one leg of a walking, jumping or flying plant by working out a foot position and bending
// the bones to it. Setup measures the rig once and stores lengths, rest poses and rotation
// correctors. Each Tick picks a regime from the plant's state, which updates the shared
// footPosition, then places the knee and calls SetLegConfig to pose hip, knee and foot. In full
// flight the hip is rotated directly and the solve is skipped. StartFootstep, OnJumpStart and
// OnFlyStart record the poses the next blend starts from.
Vector3 LegNormalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length < 0.00001f ? Vector3(0.0f) : v / length;
}

// `point` moved to within `maxDistance` of `centre`.
Vector3 LegPullWithin(const Vector3& point, const Vector3& centre, float maxDistance) {
    const Vector3 d = point - centre;
    const float length = glm::length(d);
    // The zero-length test keeps the division below from running when the point sits on the
    // centre. A point 3 away with a limit of 2 is scaled by 2/3 along the same direction.
    if (length <= maxDistance || length <= 0.0f) return point;
    return centre + d * (maxDistance / length);
}

// A bone without a parent has its local rotation in world space already, hence the identity.
Quaternion LegParentRotation(const engine::Transform& t) {
    return t.parentPtr() ? t.parentPtr()->rotation() : engine::Quat::identity;
}

// 0 at a = 0, 0.5 at 0.5, 0 at 1.
float LegKneeBase(float a) { return a < 0.5f ? 0.5f * Clamp01(2.0f * a) : 0.5f - 0.5f * Clamp01(2.0f * (a - 0.5f)); }

} // namespace

// May be null. Tick tests it once before choosing a regime, which is why the three regime methods
// dereference it without a check.
CharacterAnimationCurvesBlueprint* CharacterLeg::Curves() const {
    return character ? character->animationCurveBlueprint().get() : nullptr;
}

float CharacterLeg::StretchAllowance(bool bamboo, float length) {
    if (bamboo) return 0.2f;
    // Extra length in world units, 0.6 for legs up to 0.5 long, falling to 0.3 at 3.5 and beyond.
    // A leg of length 2 gets 0.6 - 0.3 x 0.5 = 0.45.
    return 0.6f - 0.3f * Clamp01((length - 0.5f) / 3.0f);
}

float CharacterLeg::SampleCurveWithStartMargin(const engine::AnimationCurve& curve, float x, float margin,
                                               float startValue) {
    if (x >= margin) return curve.Evaluate(margin < 1.0f ? x / (1.0f - margin) : x);
    // Inside the margin the first half holds startValue and the second ramps to the curve's value
    // at 0. With margin 0.1, x = 0.05 gives startValue and x = 0.075 the midpoint of the two.
    const float half = margin * 0.5f;
    const float ramp = half > 0.0f ? engine::Mathf::Clamp((x - half) / half, 0.0f, 1.0f) : 1.0f;
    return startValue + ramp * (curve.Evaluate(0.0f) - startValue);
}

// The foot's set-up position carried along by the body's current transform. The fallback to the
// plant mirrors the choice Setup makes when it stores _footLocalToBody; both must use the same
// transform.
Vector3 CharacterLeg::RestPosition() const {
    if (character && character->body) return character->body->transform()->TransformPoint(_footLocalToBody);
    return character ? character->transform()->TransformPoint(_footLocalToBody) : _footLocalToBody;
}

// 1 means the length measured at set-up, 1.2 a leg stretched by a fifth. The answer 1 for an
// unmeasured leg reads as no stretch.
float CharacterLeg::DeformationFactor() const {
    auto hip = Hip();
    if (!hip || legLength <= 0.0f) return 1.0f;
    return glm::length(footPosition - hip->position()) / legLength;
}

float CharacterLeg::DistanceToIdlePosition() const {
    const Vector3 d = footPosition - RestPosition();
    // Height is left out, so a foot raised straight above its rest point is at distance 0.
    return std::sqrt(d.x * d.x + d.z * d.z);
}

// Changes legLength only; _originalLegLength and the separate bone lengths keep their set-up
// values.
void CharacterLeg::RecomputeLegLength() {
    auto hip = Hip();
    if (hip && footTransform) legLength = glm::length(footTransform->position() - hip->position());
}

void CharacterLeg::StartFootstep() {
    doingFootstep = true;
    // The step interpolates from this fixed point, not from the moving foot, so it has to be taken
    // before the first grounded tick of the step.
    _footStepStartPosition = footPosition;
    _footStepTime = 0.0f;
}

void CharacterLeg::FixAnimatedLegLength(float) {
    // Runs only for rigs whose foot Setup had to move. A clip keyed for the old proportions would
    // otherwise give the bones the old lengths.
    if (!_isCorrectingLegLengthFromOriginalLength || !footTransform) return;
    auto hip = Hip();
    if (_kneeTransform) {
        // Keeps the clip's directions and restores the measured lengths. The knee goes first
        // because the foot is then measured from the knee's new place.
        const Vector3 toKnee = LegNormalizedOrZero(_kneeTransform->position() - hip->position());
        _kneeTransform->SetPosition(hip->position() + toKnee * _hipToKneeLength);
        const Vector3 toFoot = LegNormalizedOrZero(footTransform->position() - _kneeTransform->position());
        footTransform->SetPosition(_kneeTransform->position() + toFoot * _kneeToFootLength);
    } else {
        // Without a knee _kneeToFootLength holds the whole leg, as Setup stores it.
        const Vector3 toFoot = LegNormalizedOrZero(footTransform->position() - hip->position());
        footTransform->SetPosition(hip->position() + toFoot * _kneeToFootLength);
    }
}

void CharacterLeg::ResetTransforms() {
    auto hip = Hip();
    if (hip) hip->SetLocalRotation(_hipOriginalLocalRotation);
    if (footTransform) {
        footTransform->SetLocalRotation(_originalFootLocalRotation);
        footTransform->SetLocalPosition(_originalFootLocalPosition);
    }
}

// Besides returning the height it refreshes _floorInfo, which TickGrounded hands to OnFootstep. It
// probes at the current footPosition, so x and z must be up to date before the call.
float CharacterLeg::GetFloorY() {
    const float plantFloorY = character->floorInfo.point.y;
    auto manager = _collisionManager;
    if (!manager) {
        _floorInfo.point.y = plantFloorY;
        return plantFloorY;
    }
    // The probe starts half a leg above the higher of plant and foot, so a foot that has sunk
    // below the ground still finds it from above.
    const Vector3 probeFrom{footPosition.x,
                            std::max(character->transform()->position().y, footPosition.y) + 0.5f * legLength,
                            footPosition.z};
    FloorInfo probe = manager->GetFloorInfoBelowPosition(probeFrom, character->floorInfo.collider, Vector3(0.0f));
    // Only the collider the plant itself stands on counts. A foot over a ledge or another object
    // keeps the plant's floor height and does not drop or climb by itself.
    if (probe.isValid && probe.collider && probe.collider == character->floorInfo.collider) {
        _floorInfo = probe;
        return probe.point.y;
    }
    _floorInfo.point.y = plantFloorY;
    return plantFloorY;
}

// --- Set-up -------------------------------------------------------------------------------------

void CharacterLeg::Setup() {
    auto hip = Hip();
    if (!character || !hip) return;
    // A leg without a foot bone cannot be solved, and the failure is raised for the whole leg set,
    // not just this leg.
    if (!footTransform) {
        if (legs) legs->DestroyDueToError();
        return;
    }
    auto plantTransform = character->transform();
    _kneeTransform = TransformExtensions::FindMatchingRecursively(hip, ".*knee.*phys", false);
    Vector3 hipPos = hip->position();
    footPosition = footTransform->position();
    // A knee level with the foot and the hip cannot bend the leg: the leg counts as knee-less.
    if (_kneeTransform && std::fabs(hipPos.y - footPosition.y) < 1e-5f) _kneeTransform.reset();

    const float plantY = plantTransform->position().y;
    // A foot more than 0.1 off the plant's own height is moved to that height. The flag also
    // switches on FixAnimatedLegLength later.
    _isCorrectingLegLengthFromOriginalLength = std::fabs(footPosition.y - plantY) > 0.1f;
    if (_isCorrectingLegLengthFromOriginalLength) {
        const float oldFootY = footPosition.y;
        footPosition.y = plantY;
        footTransform->SetPosition(footPosition);
        if (_kneeTransform) {
            const Vector3 k = _kneeTransform->position();
            const float span = hipPos.y - oldFootY;
            // The knee keeps its fraction of the leg's height. With the hip at 1, the old foot at
            // 0.2 and the knee at 0.6 the fraction is 0.5, so a foot moved to 0 puts the knee at
            // 0.5.
            const float relative = span != 0.0f ? std::min(std::fabs((k.y - oldFootY) / span), 1.0f) : 0.0f;
            _kneeTransform->SetPosition({k.x, footPosition.y + relative * (hipPos.y - footPosition.y), k.z});
        }
    }
    // Taken after the foot was moved, so ResetTransforms returns to the corrected pose.
    _originalFootLocalRotation = footTransform->localRotation();
    _hipOriginalLocalRotation = hip->localRotation();
    _hipOriginalLocalPosition = hip->localPosition();
    _originalFootLocalPosition = footTransform->localPosition();
    const Vector3 plantForward = plantTransform->forward();
    // Bones need not point along their own forward axis. This stores the difference between the
    // hip's rotation and a look rotation along the leg, and SetLegConfig multiplies it back. A
    // zero-length leg has no direction to look along.
    if (glm::length(footPosition - hipPos) > 0.0f)
        _hipLookRotationCorrector =
            glm::inverse(engine::Quat::LookRotation(footPosition - hipPos, plantForward)) * hip->rotation();

    // The foot's rest point is stored in the body's space, so the plant is set up first when its
    // body does not exist yet.
    if (!character->body && !character->isSetupExecuted) character->Setup();
    auto bodyTransform = character->body ? character->body->transform() : plantTransform;
    _footLocalToBody = bodyTransform->InverseTransformPoint(footPosition);
    // +1 or -1 by the foot's side of the plant; a foot exactly in the middle counts as +1. It
    // mirrors the flying and swimming curves.
    legDirectionSign = plantTransform->InverseTransformPoint(footPosition).x >= 0.0f ? 1.0f : -1.0f;
    legLength = _originalLegLength = glm::length(footPosition - hipPos);
    const Vector3 toBody = footPosition - bodyTransform->position();
    // Horizontal distance only; it scales how far a step reaches, so wide-set legs stride further.
    legToBodyLength = std::sqrt(toBody.x * toBody.x + toBody.z * toBody.z);

    _collisionManager = character->_collisionManager ? character->_collisionManager : CollisionManager::Instance();
    if (_collisionManager)
        _floorInfo =
            _collisionManager->GetFloorInfoBelowPosition(footPosition, character->floorInfo.collider, Vector3(0.0f));

    CharacterAnimationCurvesBlueprint* bp = Curves();
    _flyingRotationTime = 0.0f;
    _flyingRotation = engine::Quat::identity;
    // The curve's end value is the divisor that turns its samples into a 0 to 1 blend in
    // TickFlying, which handles a value of 0 separately.
    _startFlyingDuration = bp ? AnimationCurveExtensions::EndValue(bp->flyingFootStartPosToFlyingPos) : 0.0f;
    // Used as an offset added to the time in the swimming cycle, not as a factor on speed. It
    // keeps legs on the same side from paddling in exact unison.
    _uniqueLegSpeedRandom = engine::Random::Range(0.8f, 1.0f);

    if (_kneeTransform) {
        const Vector3 k = _kneeTransform->position();
        hipPos = hip->position();
        const float span = hipPos.y - footPosition.y;
        // 0 at the foot's height and 1 at the hip's. Tick uses it to place the unbent knee on the
        // line between them.
        _kneeRelativePos = span != 0.0f ? (k.y - footPosition.y) / span : 0.0f;
        if (glm::length(footPosition - k) > 0.0f)
            _kneeLookRotationCorrector =
                glm::inverse(engine::Quat::LookRotation(footPosition - k, plantForward)) * _kneeTransform->rotation();
        // The knee in the hip's space and the foot in the knee's space let TickFlying rebuild the
        // hanging chain from a hip rotation alone.
        _kneeOriginalLocalToHipPosition = hip->InverseTransformPoint(k);
        _kneeOriginalLocalRot = _kneeTransform->localRotation();
        _hipToKneeLength = glm::length(hipPos - k);
        _kneeToFootLength = glm::length(k - footPosition);
        _footLocalToKneePosition = _kneeTransform->InverseTransformPoint(footPosition);
    } else {
        _kneeToFootLength = _originalLegLength;
    }

    // While a clip plays, the animator blends these bones between the clip and the leg.
    if (auto animator = character->characterAnimator) {
        animator->AddAnimationWeightedTransform(hip, CharacterMaskType::BodyOnly);
        if (_kneeTransform) animator->AddAnimationWeightedTransform(_kneeTransform, CharacterMaskType::BodyOnly);
        animator->AddAnimationWeightedTransform(footTransform, CharacterMaskType::BodyOnly);
    }

    if (bp) {
        _footStepDuration = AnimationCurveExtensions::Duration(bp->footRaiseCurve);
        // Two numbers packed in one curve: the first key's value scales the knee's bend across the
        // leg, the last key's value the shift along it. A curve without keys means 1 for both.
        _kneeBendingHorizontalVertical = {1.0f, 1.0f};
        if (!bp->kneeBendingHorizontalAndVerticalOffset.keys().empty())
            _kneeBendingHorizontalVertical = {
                AnimationCurveExtensions::StartValue(bp->kneeBendingHorizontalAndVerticalOffset),
                AnimationCurveExtensions::EndValue(bp->kneeBendingHorizontalAndVerticalOffset)};
    }

    for (auto& bone : legsJiggleBones) {
        if (!bone) continue;
        bone->customJiggleAxis = JiggleBone::JiggleAxisEnum::Forward;
        bone->axisStiffness = {0.2f, 0.2f, 0.2f};
        bone->clampAngle = 45.0f;
        bone->bMass = 0.9f;
        bone->bDamping = 0.75f;
        bone->WakeUp();
    }
}

// --- Tick ---------------------------------------------------------------------------------------

void CharacterLeg::TickFlying(float now, float dt, float& a) {
    CharacterAnimationCurvesBlueprint& bp = *Curves();
    auto hip = Hip();
    const auto& flying = character->flyingState;
    _jumping = false;

    if (_doingFlyStart) {
        _afterDoingFlyStartTime = 0.0f;
        // A negative start time means the blend has not begun. The foot stays behind on the ground
        // until half a second has passed or the hip is more than 1.1 leg lengths away.
        if (_flyingStartPositionToFlyPositionStartTime < 0.0f &&
            (now - flying.startedTime > 0.5f || glm::length(hip->position() - footPosition) > 1.1f * legLength))
            _flyingStartPositionToFlyPositionStartTime = now;
        if (_flyingStartPositionToFlyPositionStartTime >= 0.0f) {
            // A flight begun in mid-air plays the blend at a tenth of the speed.
            const float x = (now - _flyingStartPositionToFlyPositionStartTime) * (flying.startedInMidAir ? 0.1f : 1.0f);
            // A blend without length is over at once.
            a = _startFlyingDuration != 0.0f ? bp.flyingFootStartPosToFlyingPos.Evaluate(x) / _startFlyingDuration
                                             : 1.0f;
        } else {
            a = 0.0f;
        }
    } else {
        _afterDoingFlyStartTime += dt;
        a = 1.0f;
    }

    // The swing: faster and wider for short legs.
    const float s =
        character->flyingMaxSpeed > 0.0f ? glm::length(character->velocity) / character->flyingMaxSpeed : 0.0f;
    // At full speed a leg 0.75 long gives 1 + (7 - 3) = 5, one of 1.5 or longer gives 2; at rest
    // the size is 1. The sign mirrors the two sides.
    const float sign = (1.0f + Clamp01(s) * (7.0f - 6.0f * Clamp01(legLength / 1.5f))) * legDirectionSign;
    _flyingRotation = bp.flyingRotation.EvaluateNormalized(_flyingRotationTime, sign);
    const float n = bp.flyingNormalizedSpeedToRotationDeltaFactor.Evaluate(2.0f * s);
    // When nothing drives the swing, the phase runs on to 1 and the fmod wraps it to 0, so the leg
    // finishes its swing instead of stopping halfway.
    if (a * n == 0.0f && _flyingRotationTime != 0.0f)
        _flyingRotationTime = engine::Mathf::MoveTowards(_flyingRotationTime, 1.0f, dt);
    else _flyingRotationTime += 2.0f * a * n * dt;
    _flyingRotationTime = std::fmod(_flyingRotationTime, 1.0f);

    if (!_doingFlyStart && (flying.underWater || character->IsInAirState()))
        for (auto& bone : legsJiggleBones)
            if (bone) bone->ManualUpdate();

    // _swimmingRotation is still the previous tick's value here; this tick's is worked out further
    // down.
    const Quaternion hanging =
        LegParentRotation(*hip) * _hipOriginalLocalRotation * _flyingRotation * _swimmingRotation;
    if (_doingFlyStart) {
        const Quaternion r = QuaternionExtensions::Nlerp(hip->rotation(), hanging, a);
        const engine::Matrix4x4 m = engine::TRS(hip->position(), r, Vector3(1.0f));
        Vector3 footTarget = RestPosition();
        if (_kneeTransform) {
            const Vector3 kneeTarget = engine::MultiplyPoint3x4(m, _kneeOriginalLocalToHipPosition);
            // The knee is settled before the foot, because the foot's target hangs from it.
            // Pulling the start point within 1.1 bone lengths stops a fast take-off from
            // stretching the leg without limit.
            _flyingKneeStartPosition = LegPullWithin(_flyingKneeStartPosition, kneeTarget, 1.1f * _hipToKneeLength);
            const Vector3 kneePos = _flyingKneeStartPosition + (kneeTarget - _flyingKneeStartPosition) * Clamp01(a);
            const Quaternion kneeRot = QuaternionExtensions::Nlerp(
                _flyingKneeStartRotation, LegParentRotation(*_kneeTransform) * _kneeOriginalLocalRot, a);
            footTarget =
                engine::MultiplyPoint3x4(engine::TRS(kneePos, kneeRot, Vector3(1.0f)), _footLocalToKneePosition);
        }
        _flyingStartPosition = LegPullWithin(_flyingStartPosition, footTarget, 1.1f * _kneeToFootLength);
        footPosition = _flyingStartPosition + (footTarget - _flyingStartPosition) * Clamp01(a);
    }

    // Swimming: the left and right legs paddle half a cycle apart.
    const float u = std::fmod(now + _uniqueLegSpeedRandom + (legDirectionSign < 0.0f ? 0.5f : 0.0f), 1.0f);
    // underWaterLerp is the weight: at 0 the paddle is the identity and has no effect in air.
    _swimmingRotation = QuaternionExtensions::Nlerp(engine::Quat::identity,
                                                    bp.swimmingLegRotationCurve.EvaluateNormalized(u, legDirectionSign),
                                                    flying.underWaterLerp);

    if (!_doingFlyStart) {
        // The hip eases into the hanging pose, the weight reaching 1 half a second after the start
        // phase. The foot is then read back from its bone, so a landing or jump starts from where
        // it really is.
        hip->SetRotation(QuaternionExtensions::Nlerp(hip->rotation(), hanging, 2.0f * _afterDoingFlyStartTime));
        footPosition = footTransform->position();
    }
    // Updated last, since the branches above rely on the value from the tick's beginning. Tick
    // reads the new value to decide whether the bone solve still runs.
    _doingFlyStart = a < 1.0f;
}

void CharacterLeg::TickJumping(float now) {
    CharacterAnimationCurvesBlueprint& bp = *Curves();
    const auto& jump = character->jumpState;
    // The first jumping tick takes the start pose again, so the regime also works from the
    // position the foot holds when the state actually changes.
    if (!_jumping) {
        _jumping = true;
        _jumpStartPosition = footPosition;
        _dominantLeg = legs && legs->IsDominantLeg(*this);
    }
    const float t = now - jump.startedTime;
    const float tf = jump.isFalling ? now - jump.fallTime : 0.0f;

    // How far the foot trails behind, then reaches ahead as the plant falls.
    const float f = _dominantLeg ? 0.35f : 0.75f;
    const float k = _dominantLeg ? 1.8f : 0.35f;
    // In leg lengths, for the dominant leg: -0.35 for the first 0.2 s, 0 at 0.3 s, then up to 1.8
    // over the first 0.2 s of the fall.
    float d = -f + f * Clamp01((t - 0.2f) / 0.1f);
    d = d + (k - d) * Clamp01(tf / 0.2f);
    d *= _originalLegLength;

    Vector3 v = character->smoothVelocity;
    const float vLength = glm::length(v);
    // A velocity longer than d is scaled to d, and a negative d turns it round, which makes the
    // foot trail.
    if (vLength > std::fabs(d)) v = v * (d / vLength);
    const float vx = v.x;

    const float h = (_dominantLeg ? bp.dominantLegVelocityFactor : bp.nonDominantLegVelocityFactor).Evaluate(t);
    const float quick = _dominantLeg ? 4.0f : 1.0f;
    float l;
    if (!jump.isFalling) {
        l = bp.jumpRaisingRaiseLeg.Evaluate(h * t * quick);
        // The last raise before the fall is remembered, so the lowering curve scales down from the
        // height actually reached.
        _legRaiseMaxVerticalOffset = l;
    } else {
        l = bp.jumpFallingLowerLeg.Evaluate(h * tf * quick) * _legRaiseMaxVerticalOffset;
    }

    const Vector3 rest = RestPosition();
    const Vector3 forward = character->transform()->forward();
    // The height never goes below the plant's floor, however far the curves lower the leg.
    const Vector3 target{rest.x + std::fabs(1.5f * forward.x) * vx,
                         std::max(character->floorInfo.point.y, rest.y + l * legLength),
                         rest.z + std::fabs(forward.z) * vx};
    const float e = Clamp01(bp.jumpFootStartPosToJumpPos.Evaluate(jump.startedInMidAir ? 0.5f * t : t));
    footPosition = _jumpStartPosition + (target - _jumpStartPosition) * e;
}

void CharacterLeg::TickGrounded(float dt, float& stepProgress) {
    CharacterAnimationCurvesBlueprint& bp = *Curves();
    auto hip = Hip();
    const Quaternion rotation = character->GetMovementRotation();
    _jumping = false;

    if (!doingFootstep) {
        // The first grounded tick snaps the foot to the floor; later ones close 20 x dt of the
        // gap, 20% at dt = 0.01. Only y changes, so a standing foot stays planted while the body
        // moves.
        const float k = _setFootPos ? 20.0f * dt : 1.0f;
        _setFootPos = true;
        footPosition.y = footPosition.y + (GetFloorY() - footPosition.y) * Clamp01(k);
        return;
    }

    const float normalizedSpeed = character->NormalizedSpeed();
    _footStepDurationSpeed = bp.speedFootRaiseDurationModifierCurve.Evaluate(normalizedSpeed);
    // A badly stretched leg set shortens every step.
    const float lim = 1.5f - 0.5f * Clamp01((legLength - 0.5f) / 1.5f);
    // The limit is 1.5 for legs up to 0.5 long and 1 from length 2. Stretch 0.5 beyond it takes
    // away 90% of the divisor, making the step clock ten times faster.
    const float m = legs ? legs->maxLegDeformation : 0.0f;
    const float cut = m > lim ? _footStepDurationSpeed * 0.9f * Clamp01(2.0f * (m - lim)) : 0.0f;
    const float divisor = _footStepDurationSpeed - cut;
    // A step clock without length finishes the step on this tick.
    if (divisor > 1e-6f) _footStepTime += character->speedBoostModifier * dt / divisor;
    else _footStepTime = _footStepDuration + std::max(dt, 1e-6f);

    const float p = _footStepDuration > 0.0f ? _footStepTime / _footStepDuration : 1.0f;
    stepProgress = p;
    const float raise = WalkCurves::FootRaise(*character, p);

    // Leans the hip forward during the step and lifts it by half as much. The offset is added to
    // the stored rest position, so it does not pile up from tick to tick.
    const float e = 0.5f * legLength * bp.hipForwardOffsetCurve.Evaluate(p) * std::min(2.0f * normalizedSpeed, 1.0f);
    hip->SetLocalPosition(_hipOriginalLocalPosition + rotation * Vector3(0.0f, std::fabs(0.5f * e), e));

    const float dist = character->GetDistanceToTargetLerp(1.5f * legLength);
    const float boost = character->speedBoostModifier;
    // Below a normalized speed of 0.05 the reach is 0 and feet step in place. The last factor
    // grows from 1 to 2.5 as the distance times the boost goes from 0 to 3.
    const float reach = SampleCurveWithStartMargin(bp.speedToFootHorizontalDisplacement, normalizedSpeed, 0.1f, 0.0f) *
                        dist * (1.0f + 1.5f * Clamp01(dist * boost / 3.0f));
    float g = bp.footForwardOffsetCurve.Evaluate(p);
    const Vector3 v = character->velocity;
    const Vector3 dir = LegNormalizedOrZero({v.x, 0.0f, v.z});
    const Vector3 target = RestPosition() + dir * (Clamp01(2.0f * g) * reach * legToBodyLength);
    // Values above 1 overshoot the target. Close to the goal the overshoot shrinks: g = 1.2 at
    // distance 0.5 becomes 1.1.
    if (g > 1.0f) g = 1.0f + (g - 1.0f) * Clamp01(dist);
    footPosition = _footStepStartPosition + (target - _footStepStartPosition) * g;
    // Comes after x and z are set, because GetFloorY probes below footPosition. The interpolated
    // height is replaced by floor plus raise.
    footPosition.y = GetFloorY() + raise * legLength;

    if (_footStepTime > _footStepDuration) {
        // Cleared before the callback, so a new step started from OnFootstep would not be
        // cancelled here.
        doingFootstep = false;
        character->OnFootstep(SelfRef<CharacterLeg>(), _floorInfo);
    }
}

void CharacterLeg::Tick() {
    auto hip = Hip();
    if (!character || !hip || !footTransform || !Curves()) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    const auto state = character->state;
    const auto& jump = character->jumpState;
    const bool flying = state == CharacterPlant::State::Flying;

    float a = 1.0f;
    float stepProgress = 0.0f;
    if (flying) TickFlying(now, dt, a);
    else if (state == CharacterPlant::State::Jumping) TickJumping(now);
    else TickGrounded(dt, stepProgress);

    // Leftover swing from a flight fades out on the ground or in a jump, and still reaches the hip
    // through SetLegConfig until the phase is 0.
    if (!flying && _flyingRotationTime != 0.0f) {
        _flyingRotationTime = engine::Mathf::MoveTowards(_flyingRotationTime, 0.0f, dt);
        _flyingRotation = QuaternionExtensions::Nlerp(engine::Quat::identity, _flyingRotation, _flyingRotationTime);
    }
    // In full flight TickFlying has already posed the hip, and the solve below would overwrite
    // that pose.
    if (flying && !_doingFlyStart) return;

    Vector3 knee = footPosition;
    if (_kneeTransform) {
        float w;
        if (flying && _doingFlyStart) {
            if (a < 0.4f) {
                // Blends from the bend the leg had at take-off. _kneeBendingWeight is left alone
                // in this stretch because it is the blend's fixed start.
                w = _kneeBendingWeight + Clamp01(a / 0.4f) * (LegKneeBase(a) - _kneeBendingWeight);
            } else {
                w = LegKneeBase(a);
                _kneeBendingWeight = w;
            }
        } else if (jump.isJumping) {
            const float u = (now - jump.startedTime) / 0.2f;
            w = 0.5f * Clamp01(u);
            // The first 0.1 s of a jump blends from the bend stored by OnJumpStart; from 0.1 s to
            // 0.3 s into the fall the next line straightens the knee.
            if (u < 0.5f) w = _kneeBendingWeight + Clamp01(u) * (w - _kneeBendingWeight);
            if (u > 1.0f && jump.isFalling) w *= 1.0f - Clamp01((now - jump.fallTime - 0.1f) / 0.2f);
        } else if (doingFootstep) {
            w = stepProgress;
            _kneeBendingWeight = w;
        } else {
            // A standing leg bends only when stretched: at 1.25 times its length the weight is
            // 0.25, and from 1.5 it stays at 0.5.
            w = 0.5f * Clamp01(2.0f * (DeformationFactor() - 1.0f));
            _kneeBendingWeight = w;
        }
        // Kept for OnJumpStart and OnFlyStart, which take it as the bend their blends begin with.
        _prevKneeBendingWeight = w;

        CharacterAnimationCurvesBlueprint& bp = *Curves();
        const float v = bp.kneeBendingBasedOnFootRaiseCurve.Evaluate(w);
        const Vector3 hipPos = hip->position();
        // The leg's slack as a fraction: length 1 with the foot 0.8 from the hip gives 0.2. Its
        // size sets how far the knee leaves the straight line.
        float g = legLength > 0.0f ? (legLength - glm::length(hipPos - footPosition)) / legLength : 0.0f;
        if (!_doingFlyStart && jump.isJumping && jump.isFalling) {
            // During a fall the slack is drawn to 0.5 over half a second, then returns to the
            // measured value over the next quarter.
            const float h = now - jump.fallTime;
            if (h < 0.5f) g = g + (0.5f - g) * Clamp01(2.0f * h);
            else g = 0.5f + (g - 0.5f) * Clamp01(4.0f * (h - 0.5f));
        }
        const Vector3 dir = LegNormalizedOrZero(hipPos - footPosition);
        const Vector3 right = character->transform()->right();
        const float r = v * std::fabs(g) * 0.5f * legLength;
        // For a foot straight below the hip, dir points up and the cross product points to the
        // plant's front, so the knee bends forward.
        knee = footPosition + (hipPos - footPosition) * Clamp01(_kneeRelativePos) +
               glm::cross(right, dir) * (_kneeBendingHorizontalVertical.x * r) +
               dir * (_kneeBendingHorizontalVertical.y * r);
    }
    SetLegConfig(knee, footPosition, _flyingRotation);
}

void CharacterLeg::SetLegConfig(Vector3 kneePos, Vector3 footPos, const Quaternion& extra) {
    auto hip = Hip();
    if (!hip || !footTransform) return;
    const Vector3 hipPos = hip->position();
    Vector3 k = kneePos - hipPos;
    // A knee exactly at the hip gives no direction, so the bones keep their pose.
    if (k == Vector3(0.0f)) return;
    const bool bamboo = character && character->GetPlantType() == PlantTypeID::TreeBamboo;
    const float h = StretchAllowance(bamboo, legLength);
    // Without a knee the hip's bone reaches the foot itself.
    const float upper = _kneeTransform ? _hipToKneeLength : _kneeToFootLength;
    const float upperDeform = _kneeTransform ? _maxHipToKneeDeform : _maxKneeToFootDeform;
    // Both a ratio and a fixed allowance limit the stretch, and the smaller wins.
    const float kmax = std::min(upper * upperDeform, upper + h);
    const float kLength = glm::length(k);
    if (kLength > kmax) k = k * (kmax / kLength);
    const Vector3 right = character ? character->transform()->right() : engine::Vec3::right;
    // The hip is turned before the knee and foot are placed in world space, since turning a parent
    // moves its children. The extra swing comes last in the product and so acts in the bone's own
    // space.
    hip->SetRotation(engine::Quat::LookRotation(k, glm::cross(k, right)) * _hipLookRotationCorrector * extra);
    if (_kneeTransform) {
        const Vector3 kneeAt = hipPos + k;
        _kneeTransform->SetPosition(kneeAt);
        Vector3 f = footPos - kneeAt;
        const float fmax = std::min(_kneeToFootLength * _maxKneeToFootDeform, _kneeToFootLength + h);
        const float fLength = glm::length(f);
        if (fLength > fmax) f = f * (fmax / fLength);
        if (f != Vector3(0.0f))
            _kneeTransform->SetRotation(engine::Quat::LookRotation(f, glm::cross(f, right)) *
                                        _kneeLookRotationCorrector);
        // The foot goes where the limited bones reach, which may fall short of the request.
        // footPos is a copy, so footPosition keeps the wanted point.
        footPos = kneeAt + f;
    } else {
        footPos = hipPos + k;
    }
    footTransform->SetPosition(footPos);
}

// --- Events -------------------------------------------------------------------------------------

void CharacterLeg::OnJumpStart() {
    _jumpStartPosition = footPosition;
    _dominantLeg = legs && legs->IsDominantLeg(*this);
    _doingFlyStart = false;
    // The last drawn bend becomes the start of the jump's knee blend, avoiding a visible snap.
    _kneeBendingWeight = _prevKneeBendingWeight;
    doingFootstep = false;
}

void CharacterLeg::OnFlyStart() {
    _flyingStartPosition = footPosition;
    _kneeBendingWeight = _prevKneeBendingWeight;
    if (_kneeTransform) {
        // The knee's world pose at take-off is the start TickFlying blends from.
        _flyingKneeStartPosition = _kneeTransform->position();
        _flyingKneeStartRotation = _kneeTransform->rotation();
    }
    _doingFlyStart = true;
    doingFootstep = false;
    for (auto& bone : legsJiggleBones)
        if (bone) bone->Restart();
    // A mid-air start begins the blend at once, with no ground to leave; -1 makes TickFlying wait
    // for its own trigger.
    _flyingStartPositionToFlyPositionStartTime =
        character && character->flyingState.startedInMidAir ? engine::Time::time() : -1.0f;
}

void CharacterLeg::OnFlyEnd() {
    for (auto& bone : legsJiggleBones)
        if (bone) bone->Stop(false);
}

void CharacterLeg::OnAfterInstantiate(const engine::CloneMap& map) {
    CharacterSubcomponent::OnAfterInstantiate(map);
    // Every bone reference is remapped, including the knee that Setup finds, so a clone drives its
    // own rig and not the one it was copied from.
    map.Remap(footTransform);
    map.Remap(_kneeTransform);
    map.Remap(legs);
    for (auto& bone : legsJiggleBones) map.Remap(bone);
}

void CharacterLeg::OnDestroy() {
    // With footTransform gone, a later Tick or SetLegConfig returns early.
    footTransform = nullptr;
    _kneeTransform = nullptr;
    legsJiggleBones.clear();
    legs = nullptr;
    _collisionManager = nullptr;
    CharacterSubcomponent::OnDestroy();
}

} // namespace Gruvio
