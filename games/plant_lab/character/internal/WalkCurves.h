// The three walk curves the legs and the body read every tick (foot raise, body bob, stride sway)
// at a fraction of their cycle, from the plant's curve set: the one place the legs and the body
// ask the plant's curves for them.
#pragma once

#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterPlant.h"

#include "games/plant_lab/base/CurveExtensions.h"

namespace Gruvio::WalkCurves {

// The curve at the cached cycle length (its own length when not cached yet) times t.
inline float AtFraction(const engine::AnimationCurve& curve, float cachedDuration, float t) {
    const float duration = cachedDuration > 0.0f ? cachedDuration : AnimationCurveExtensions::Duration(curve);
    return curve.Evaluate(duration * t);
}

inline float FootRaise(const CharacterPlant& plant, float normalizedTime) {
    const auto& bp = plant.animationCurveBlueprint();
    return bp ? AtFraction(bp->footRaiseCurve, bp->footRaiseCurveDuration, normalizedTime) : 0.0f;
}

inline float BodyMovingOffset(const CharacterPlant& plant, float normalizedTime) {
    const auto& bp = plant.animationCurveBlueprint();
    return bp ? AtFraction(bp->movingVerticalOffset, bp->movingVerticalOffsetDuration, normalizedTime) : 0.0f;
}

inline engine::Quaternion BodyMovingRotationOffset(const CharacterPlant& plant, float time, float sign) {
    const auto& bp = plant.animationCurveBlueprint();
    return bp ? bp->bodyMovingRotationOffset.EvaluateNormalized(time, sign) : engine::Quat::identity;
}

} // namespace Gruvio::WalkCurves
