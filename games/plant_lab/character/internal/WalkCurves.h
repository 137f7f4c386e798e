// The three walk curves the legs and the body read every tick (foot raise, body bob, stride sway)
// at a fraction of their cycle: the plant's curve combiner answers them (its own set, with a second
// set mixed in for a cross-breed); a plant without one reads its own set alone.
#pragma once

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterCurveCombiner.h"
#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio::WalkCurves {

// The curve at the cached cycle length (its own length when not cached yet) times t.
inline float AtFraction(const engine::AnimationCurve& curve, float cachedDuration, float t) {
    const float duration = cachedDuration > 0.0f ? cachedDuration : AnimationCurveExtensions::Duration(curve);
    return curve.Evaluate(duration * t);
}

inline float FootRaise(const CharacterPlant& plant, float normalizedTime) {
    if (plant.animationCurveCombiner) return plant.animationCurveCombiner->GetFootRaise(normalizedTime);
    const auto& bp = plant.animationCurveBlueprint();
    return bp ? AtFraction(bp->footRaiseCurve, bp->footRaiseCurveDuration, normalizedTime) : 0.0f;
}

inline float BodyMovingOffset(const CharacterPlant& plant, float normalizedTime) {
    if (plant.animationCurveCombiner) return plant.animationCurveCombiner->GetBodyMovingOffset(normalizedTime);
    const auto& bp = plant.animationCurveBlueprint();
    return bp ? AtFraction(bp->movingVerticalOffset, bp->movingVerticalOffsetDuration, normalizedTime) : 0.0f;
}

inline engine::Quaternion BodyMovingRotationOffset(const CharacterPlant& plant, float time, float sign) {
    if (plant.animationCurveCombiner) return plant.animationCurveCombiner->GetBodyMovingRotationOffset(time, sign);
    const auto& bp = plant.animationCurveBlueprint();
    return bp ? bp->bodyMovingRotationOffset.EvaluateNormalized(time, sign) : engine::Quat::identity;
}

} // namespace Gruvio::WalkCurves
