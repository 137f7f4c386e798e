// The shared shape of every easing family's public forms: (a, b, t) evaluates the family's
// curve with begin a, change b - a, duration 1; the vector forms evaluate the curve once for a
// unit change and scale the difference of the vectors by it, component by component. Families
// with parameters (overshoot, amplitude and period) pass them on after the duration.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace VumoEasing::internal {

inline constexpr float kTolerance = 0.0001f;

inline bool Near(float a, float b) { return std::fabs(a - b) < kTolerance; }

template <class Curve, class... Params>
float Scalar(float a, float b, float t, Curve curve, Params... params) {
    return curve(t, a, b - a, 1.0f, params...);
}

template <class Curve, class... Params>
engine::Vector3 Vector(const engine::Vector3& a, const engine::Vector3& b, float t, Curve curve, Params... params) {
    return a + (b - a) * curve(t, 0.0f, 1.0f, 1.0f, params...);
}

} // namespace VumoEasing::internal
