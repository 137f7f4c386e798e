// Small number rules the stations' mechanics share.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Gruvio::station_math {

// Clamped into [0, 1]; a value that is not a number reads as 0.
inline float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// The curve's value at t; `fallback` for a curve the scene left without keys or a value that is not
// a number.
inline float CurveOr(const engine::AnimationCurve& curve, float t, float fallback) {
    if (curve.keyCount() == 0) return fallback;
    const float v = curve.Evaluate(t);
    return std::isfinite(v) ? v : fallback;
}

// Every coordinate is a number (a spring or roll step that ran away is not).
inline bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace Gruvio::station_math
