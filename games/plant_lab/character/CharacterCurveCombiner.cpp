// A plant's walk curves, its own set combined with a second one.
#include "games/plant_lab/character/CharacterCurveCombiner.h"

#include <glm/gtc/quaternion.hpp>

namespace Gruvio {

namespace {

// The spherical blend from a to b by t, t not clamped (the shorter way round).
engine::Quaternion CurveCombinerSlerp(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    return glm::slerp(a, b, t);
}

} // namespace

CharacterCurveCombiner::CharacterCurveCombiner(engine::Ref<CharacterAnimationCurvesBlueprint> curves)
    : _curves(std::move(curves)) {}

// Only the last two modes use value, and it isn't clamped. With a = 0.1, b = 0.4 and value = 0.5,
// None gives 0.1, Replace 0.4, Addhitive 0.3 and Blend 0.25.
float CharacterCurveCombiner::Combine(float a, float b, CombineModeEnum mode, float value) {
    switch (mode) {
    case CombineModeEnum::None: return a;
    case CombineModeEnum::Replace: return b;
    case CombineModeEnum::Addhitive: return a + b * value;
    case CombineModeEnum::Blend: return a + (b - a) * value;
    }
    return 0.0f;
}

engine::Quaternion CharacterCurveCombiner::Combine(const engine::Quaternion& qa, const engine::Quaternion& qb,
                                                   CombineModeEnum mode, float value) {
    switch (mode) {
    case CombineModeEnum::None: return qa;
    case CombineModeEnum::Replace: return qb;
    // The second turn is scaled by blending from no rotation, then applied before qa, in qa's own
    // frame. A value of 2 doubles it.
    case CombineModeEnum::Addhitive: return qa * CurveCombinerSlerp(engine::Quat::identity, qb, value);
    case CombineModeEnum::Blend: return CurveCombinerSlerp(qa, qb, value);
    }
    return engine::Quat::identity;
}

float CharacterCurveCombiner::GetBodyMovingOffset(float normalizedTime) const {
    if (!_curves) return 0.0f;
    // Each set's time is scaled by its own duration, so curves of different lengths stay in step:
    // at 0.25, a 1 s curve is read at 0.25 s and a 2 s one at 0.5 s.
    const float own = _curves->movingVerticalOffset.Evaluate(_curves->movingVerticalOffsetDuration * normalizedTime);
    if (!overrideCurves) return own;
    const float other =
        overrideCurves->movingVerticalOffset.Evaluate(overrideCurves->movingVerticalOffsetDuration * normalizedTime);
    return Combine(own, other, combineMode, value);
}

float CharacterCurveCombiner::GetFootRaise(float normalizedTime) const {
    if (!_curves) return 0.0f;
    const float own = _curves->footRaiseCurve.Evaluate(_curves->footRaiseCurveDuration * normalizedTime);
    if (!overrideCurves) return own;
    const float other =
        overrideCurves->footRaiseCurve.Evaluate(overrideCurves->footRaiseCurveDuration * normalizedTime);
    return Combine(own, other, combineMode, value);
}

engine::Quaternion CharacterCurveCombiner::GetBodyMovingRotationOffset(float time, float sign) {
    if (!_curves) return engine::Quat::identity;
    // Both sets get the same sign, so the combined sway leans to one side in each stride.
    const engine::Quaternion own = _curves->bodyMovingRotationOffset.EvaluateNormalized(time, sign);
    if (!overrideCurves) return own;
    return Combine(own, overrideCurves->bodyMovingRotationOffset.EvaluateNormalized(time, sign), combineMode, value);
}

void CharacterCurveCombiner::SetOverrideCurves(engine::Ref<CharacterAnimationCurvesBlueprint> curves) {
    overrideCurves = std::move(curves);
    // GetBodyMovingOffset and GetFootRaise multiply by the set's stored durations, so these are
    // refreshed before the set is first read. Passing null removes the second set, and the plant's
    // own curves are then used alone.
    if (overrideCurves) overrideCurves->CacheCurveLengths();
}

} // namespace Gruvio
