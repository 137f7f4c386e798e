// CharacterLeg: one procedural leg of a walking plant, a chain of hip (this component's bone), knee
// and foot bones placed every frame instead of key-framed. Planted, the foot rests on the floor the
// plant stands on; stepping (when its leg set says so), it swings along the foot curves toward a
// point ahead of the body; jumping, it trails behind and tucks up; flying or swimming, it hangs and
// paddles. Then the knee is solved and the hip and knee bones turned so that the bones reach the
// foot point, each bone stretching at most by its allowance.
//
// The shapes come from the plant's curve set (directly or through its curve combiner), the motion
// from the plant. The leg set (CharacterProceduralLegs) sets it up, ticks it and tells it of
// jumps and flights.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

class CharacterProceduralLegs;
class CharacterAnimationCurvesBlueprint;
class JiggleBone;

class GAMES_PLANT_LAB_API CharacterLeg : public CharacterSubcomponent {
public:
    void OnDestroy() override;
    // The hip is this component's own bone.
    engine::Ref<engine::Transform> footTransform;
    engine::Ref<engine::Transform> _kneeTransform;
    std::vector<engine::Ref<JiggleBone>> legsJiggleBones;
    engine::Ref<CharacterProceduralLegs> legs;
    engine::Ref<CollisionManager> _collisionManager;
    engine::Vector3 footPosition{0.0f};
    float _hipToKneeLength = 0.0f;
    float _kneeToFootLength = 0.0f;
    float legLength = 0.0f;
    float _originalLegLength = 0.0f;
    float legToBodyLength = 0.0f;
    float legDirectionSign = 1.0f;
    engine::Quaternion _hipLookRotationCorrector = engine::Quat::identity;
    engine::Quaternion _kneeLookRotationCorrector = engine::Quat::identity;
    float _maxHipToKneeDeform = 2.5f;
    float _maxKneeToFootDeform = 3.5f;
    engine::Vector3 _hipOriginalLocalPosition{0.0f};
    engine::Quaternion _hipOriginalLocalRotation = engine::Quat::identity;
    engine::Vector3 _kneeOriginalLocalToHipPosition{0.0f};
    engine::Quaternion _kneeOriginalLocalRot = engine::Quat::identity;
    float _kneeRelativePos = 0.0f;
    engine::Vector2 _kneeBendingHorizontalVertical{1.0f, 1.0f};
    float _kneeBendingWeight = 0.0f;
    float _prevKneeBendingWeight = 0.0f;
    engine::Vector3 _footLocalToKneePosition{0.0f};
    engine::Vector3 _originalFootLocalPosition{0.0f};
    engine::Quaternion _originalFootLocalRotation = engine::Quat::identity;
    engine::Vector3 _footLocalToBody{0.0f};
    bool doingFootstep = false;
    engine::Vector3 _footStepStartPosition{0.0f};
    float _footStepTime = 0.0f;
    float _footStepDurationSpeed = 1.0f;
    float _footStepDuration = 0.0f;
    bool _jumping = false;
    engine::Vector3 _jumpStartPosition{0.0f};
    bool _dominantLeg = false;
    float _legRaiseMaxVerticalOffset = 0.0f;
    float _flyingRotationTime = 0.0f;
    engine::Quaternion _flyingRotation = engine::Quat::identity;
    engine::Quaternion _swimmingRotation = engine::Quat::identity;
    engine::Vector3 _flyingStartPosition{0.0f};
    engine::Vector3 _flyingKneeStartPosition{0.0f};
    engine::Quaternion _flyingKneeStartRotation = engine::Quat::identity;
    float _flyingStartPositionToFlyPositionStartTime = -1.0f;
    bool _doingFlyStart = false;
    float _afterDoingFlyStartTime = 0.0f;
    float _startFlyingDuration = 0.0f;
    float _uniqueLegSpeedRandom = 1.0f;
    FloorInfo _floorInfo;
    bool _setFootPos = false;
    bool _isCorrectingLegLengthFromOriginalLength = false;

    void Setup() override;
    void Tick() override;
    void OnJumpStart() override;
    void OnFlyStart() override;
    void OnFlyEnd() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // The foot point chosen this frame (world).
    virtual engine::Vector3 FootPosition() const { return footPosition; }
    void StartFootstep();
    // |foot - hip| / legLength: 1 at rest length, above 1 stretched.
    float DeformationFactor() const;
    // Horizontal distance from the foot point to its rest point.
    float DistanceToIdlePosition() const;
    void RecomputeLegLength();
    // Keeps the bone lengths while a key-framed clip moves the bones (for a leg whose foot was
    // moved to the plant's height at set-up); the weight is not used.
    void FixAnimatedLegLength(float animationWeight);
    void ResetTransforms();
    // The bone solve: hip toward the knee point, knee toward the foot point, each within reach.
    void SetLegConfig(engine::Vector3 kneePos, engine::Vector3 footPos, const engine::Quaternion& extraLegRotation);
    // Below the margin's half startValue, ramping to the curve's start over the other half; from
    // the margin on the curve at x / (1 - margin).
    static float SampleCurveWithStartMargin(const engine::AnimationCurve& curve, float x, float margin,
                                            float startValue);
    // The floor height under the foot, on the plant's own floor piece only.
    float GetFloorY();
    // The allowance each bone may stretch by: 0.2 for bamboo, else 0.6 down to 0.3 with leg length.
    static float StretchAllowance(bool bamboo, float legLength);

    // The foot's rest point (the body's transform applied to _footLocalToBody).
    engine::Vector3 RestPosition() const;

private:
    void TickFlying(float now, float dt, float& a);
    void TickJumping(float now);
    void TickGrounded(float dt, float& stepProgress);
    engine::Ref<engine::Transform> Hip() const { return transform(); }
    CharacterAnimationCurvesBlueprint* Curves() const;
};

} // namespace Gruvio
