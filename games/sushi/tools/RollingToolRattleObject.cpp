// The shake of a pivot (see the header).
#include "games/sushi/tools/RollingToolRattleObject.h"

#include "games/kit/tween/CurveExtensions.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// The length of the intensity curve is read once here. It is 0 until then, which would make a
// shake end on its first Tick, and a curve changed later needs another Setup.
void RollingToolRattleObject::Setup() {
    _rattleInstensityDuration = GamesKit::AnimationCurveExtensions::Duration(rattleIntensityCurve);
}

void RollingToolRattleObject::Rattle(float intensity, float frequency, float angle, float duration,
                                     float shadowDistance) {
    const auto pick = [](float value, float fallback) {
        // Zero is kept as a real value, so an intensity of 0 gives a shake without movement;
        // negative, NaN and infinite values fall back.
        return std::isfinite(value) && value >= 0.0f ? value : fallback;
    };
    _rattleIntensity = pick(intensity, rattleDefaultIntenisty);
    _rattleFrequency = pick(frequency, rattleDefaultFrequency);
    _rattleAngle = pick(angle, rattleDefaultAngle);
    _rattleDuration = pick(duration, rattleDefaultDuration);
    _shadowDistance = pick(shadowDistance, shadowDefaultDistance);
    if (rattlePivot) _origLocalRotation = rattlePivot->localRotation();
    if (rattleShadowPivot) _oriShadowLocalPosition = rattleShadowPivot->localPosition();
    _rattleTime = 0.0f;
    _randomOffset = engine::Random::value();
}

void RollingToolRattleObject::Tick() {
    if (_rattleTime < 0.0f) return;
    const FrameTimes& times = FrameTimes::Current();
    // A negative or non-finite frame time counts as 0, so the shake holds its place instead of
    // running backwards or turning into NaN.
    const float dt = std::isfinite(times.deltaTime) ? std::max(times.deltaTime, 0.0f) : 0.0f;
    // A shake of no length ends at once.
    _rattleTime = _rattleDuration > 0.0f ? _rattleTime + dt / _rattleDuration : _rattleInstensityDuration;
    // Time advances in units of the duration but ends at the curve's length: with a duration of
    // 0.2 s, a 0.02 s frame adds 0.1, so a curve of length 1 takes 0.2 s and one of length 2 takes
    // 0.4 s.
    const float e = rattleIntensityCurve.Evaluate(_rattleTime) * _rattleIntensity;
    const float phi = times.time * _rattleFrequency + _randomOffset;
    if (rattlePivot)
        rattlePivot->SetLocalRotation(
            engine::Quat::Euler(_rattleAngle * e * std::sin(phi), 0.0f, _rattleAngle * e * std::cos(phi)) *
            _origLocalRotation);
    if (rattleShadowPivot)
        rattleShadowPivot->SetLocalPosition(
            _oriShadowLocalPosition +
            engine::Vector3(e * std::sin(phi) * _shadowDistance, 0.0f, e * std::cos(phi) * _shadowDistance));
    if (_rattleTime >= _rattleInstensityDuration) {
        // The negative time marks the shake as over before the rest poses return.
        _rattleTime = -1.0f;
        if (rattlePivot) rattlePivot->SetLocalRotation(_origLocalRotation);
        if (rattleShadowPivot) rattleShadowPivot->SetLocalPosition(_oriShadowLocalPosition);
    }
}

} // namespace Maroki
