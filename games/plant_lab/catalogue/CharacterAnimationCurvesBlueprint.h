// CharacterAnimationCurvesBlueprint: the curves that shape a plant character's procedural motion
// (its walk, jumps, flight, swimming, legs and body), 46 fields in a fixed order: 32 curves, 8
// rotation sets, 4 translation sets and two cached durations. Plants override only the curves that
// differ from the scene's default set; Merged... picks each curve (and each axis of a set) on its
// own. Authored as an object of the fields by name, each curve as the engine stores one
// ({"keys": [[t, v], ...]}), each set as {"rotationX": curve, "alternateSignOnLegChangeRotationX": true,
// ...} (translation sets name their curves translationX..Z); fields left out have no keys.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/catalogue/AxisCurveSets.h"

#include "engine/core/AnimationCurve.h"

#include <variant>
#include <vector>

namespace Gruvio {

class CharacterAnimationCurvesBlueprint;

enum class CurveFieldKind { Curve, Rotation, Translation, Number };

// One field of the set, in declaration order.
struct CurveField {
    const char* name;
    CurveFieldKind kind;
    std::variant<engine::AnimationCurve CharacterAnimationCurvesBlueprint::*,
                 BodyRotationWhileMovingAnimationCurves CharacterAnimationCurvesBlueprint::*,
                 TranslationXYZAnimationCurves CharacterAnimationCurvesBlueprint::*,
                 float CharacterAnimationCurvesBlueprint::*>
        member;
};

class GAMES_PLANT_LAB_API CharacterAnimationCurvesBlueprint : public Blueprint {
public:
    engine::AnimationCurve decelerationCurve;
    engine::AnimationCurve velocityDampeningAtTargetPosition;
    engine::AnimationCurve flyingStartSpeedFactor;
    engine::AnimationCurve fallingStartSpeedFactor;
    engine::AnimationCurve onTouchStartVerticalOffset;
    BodyRotationWhileMovingAnimationCurves onTouchStartRotationOffset;
    BodyRotationWhileMovingAnimationCurves landingBodyRotation;
    TranslationXYZAnimationCurves landingBodyTranslation;
    engine::AnimationCurve bodyOffsetToRotation;
    engine::AnimationCurve movingVerticalOffset;
    engine::AnimationCurve idleVerticalOffset;
    BodyRotationWhileMovingAnimationCurves bodyMovingRotationOffset;
    engine::AnimationCurve jumpStartAnticipationOffset;
    engine::AnimationCurve jumpPrepareOffset;
    BodyRotationWhileMovingAnimationCurves flyingBodyRotationStart;
    TranslationXYZAnimationCurves flyingBodyTranslationStart;
    BodyRotationWhileMovingAnimationCurves flyingBodyRotationLoop;
    TranslationXYZAnimationCurves flyingBodyTranslationLoop;
    BodyRotationWhileMovingAnimationCurves swimmingBodyRotationLoop;
    TranslationXYZAnimationCurves swimmingBodyTranslationLoop;
    engine::AnimationCurve footRaiseCurve;
    engine::AnimationCurve footForwardOffsetCurve;
    engine::AnimationCurve hipForwardOffsetCurve;
    engine::AnimationCurve kneeBendingBasedOnFootRaiseCurve;
    engine::AnimationCurve kneeBendingHorizontalAndVerticalOffset;
    engine::AnimationCurve speedFootRaiseDurationModifierCurve;
    engine::AnimationCurve footStepCooldownBasedOnSpeed;
    engine::AnimationCurve distanceToTriggerFootStep;
    engine::AnimationCurve speedToFootHorizontalDisplacement;
    engine::AnimationCurve speedToMaxFootstepStartPerFrame;
    engine::AnimationCurve jumpRaisingRaiseLeg;
    engine::AnimationCurve jumpFallingLowerLeg;
    engine::AnimationCurve jumpFootStartPosToJumpPos;
    engine::AnimationCurve dominantLegVelocityFactor;
    engine::AnimationCurve nonDominantLegVelocityFactor;
    BodyRotationWhileMovingAnimationCurves flyingRotation;
    engine::AnimationCurve flyingNormalizedSpeedToRotationDeltaFactor;
    engine::AnimationCurve flyingFootStartPosToFlyingPos;
    BodyRotationWhileMovingAnimationCurves swimmingLegRotationCurve;
    engine::AnimationCurve contractedCurve;
    engine::AnimationCurve heightFromSpeedCurve;
    engine::AnimationCurve contractionSpeedFromSpeedCurve;
    engine::AnimationCurve contractionEyeScale;
    engine::AnimationCurve heightScaleCurve;
    float movingVerticalOffsetDuration = 0.0f;
    float footRaiseCurveDuration = 0.0f;

    // The 46 fields in declaration order.
    static const std::vector<CurveField>& GetAllCurveFields();
    // The field's curve on this set; null for a field that is not a curve.
    const engine::AnimationCurve* GetCurveForField(const CurveField& field) const;
    void SetCurveForField(const CurveField& field, const engine::AnimationCurve& curve);
    // The two cached durations from their curves (the time of the last key, 0 without keys).
    void CacheCurveLengths();
    // A new set: for each curve the override's when it has keys, else the default's; for each
    // axis of a set the override's curve and flag when that curve has keys, else the default's;
    // the cached durations left at 0 (the caller caches them). A missing override gives a copy of
    // the default, a missing default an empty set.
    static engine::Ref<CharacterAnimationCurvesBlueprint> MergedBaseCharacterAnimationCurveBlueprint(
        const CharacterAnimationCurvesBlueprint* defaultBlueprint,
        const CharacterAnimationCurvesBlueprint* overrideBlueprint);

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
