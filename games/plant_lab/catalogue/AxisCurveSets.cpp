// Reading the per-axis curve sets at a time or at a fraction of their duration.
#include "games/plant_lab/catalogue/AxisCurveSets.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// An axis at t: 0 without keys, times sign when flagged.
float AxisCurveValue(const engine::AnimationCurve& curve, bool flagged, float t, float sign) {
    // An axis without keys adds no turn or offset, so a set may author just the axes it needs.
    if (curve.keys().empty()) return 0.0f;
    const float v = curve.Evaluate(t);
    return flagged ? v * sign : v;
}

// A fraction in [0, 1]; a fraction that is not a number reads as the start.
float AxisCurveFraction(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }

template <class Set>
float LatestLastKey(const Set& set) {
    return std::max({set.Curve(0).length(), set.Curve(1).length(), set.Curve(2).length()});
}

} // namespace

engine::Quaternion BodyRotationWhileMovingAnimationCurves::Evaluate(float t, float sign) const {
    // Reads _duration directly, since this const method cannot fill the cache. With 1.5 cached,
    // plus infinity reads at 3 and minus infinity at -3.
    if (std::isinf(t)) t = t > 0 ? 2.0f * _duration : -2.0f * _duration;
    return engine::Quat::Euler(AxisCurveValue(rotationX, alternateSignOnLegChangeRotationX, t, sign),
                               AxisCurveValue(rotationY, alternateSignOnLegChangeRotationY, t, sign),
                               AxisCurveValue(rotationZ, alternateSignOnLegChangeRotationZ, t, sign));
}

engine::Quaternion BodyRotationWhileMovingAnimationCurves::EvaluateNormalized(float t, float sign) {
    // With a duration of 2 seconds, t = 0.25 reads at 0.5 and t = 3 reads at 2. GetDuration fills
    // the cache, so this method cannot be const.
    return Evaluate(AxisCurveFraction(t) * GetDuration(), sign);
}

float BodyRotationWhileMovingAnimationCurves::ComputeDuration() const { return LatestLastKey(*this); }

float BodyRotationWhileMovingAnimationCurves::GetDuration() {
    // The exact comparison works because -1 is stored as a literal and not calculated. A set
    // without keys caches 0, which counts as known and is not worked out again.
    if (_duration == -1.0f) _duration = ComputeDuration();
    return _duration;
}

// Only the curves are replaced; the flags stay as they are too, so each flag now applies to the
// new curve on its axis.
void BodyRotationWhileMovingAnimationCurves::SetCurves(const engine::AnimationCurve& x, const engine::AnimationCurve& y,
                                                       const engine::AnimationCurve& z) {
    rotationX = x;
    rotationY = y;
    rotationZ = z;
}

// An axis with its flag off ignores sign: with only X flagged, offsets 1, 2, 3 and sign -1 give
// -1, 2, 3.
engine::Vector3 TranslationXYZAnimationCurves::Evaluate(float t, float sign) const {
    return {AxisCurveValue(translationX, alternateSignOnLegChangeRotationX, t, sign),
            AxisCurveValue(translationY, alternateSignOnLegChangeRotationY, t, sign),
            AxisCurveValue(translationZ, alternateSignOnLegChangeRotationZ, t, sign)};
}

engine::Vector3 TranslationXYZAnimationCurves::EvaluateNormalized(float t, float sign) {
    // This is the one place that fills this set's cache; Evaluate and Duration() do not use it.
    if (_duration == -1.0f) _duration = ComputeDuration();
    return Evaluate(AxisCurveFraction(t) * _duration, sign);
}

float TranslationXYZAnimationCurves::ComputeDuration() const { return LatestLastKey(*this); }

} // namespace Gruvio
