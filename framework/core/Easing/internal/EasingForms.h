// The shared shape of every easing family's public forms: (a, b, t) evaluates the family's
// curve with begin a, change b - a, duration 1; the vector forms evaluate the curve once for a
// unit change and scale the difference of the vectors by it, component by component.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace VumoEasing::internal {

inline constexpr float kTolerance = 0.0001f;

inline bool Near(float a, float b) { return std::fabs(a - b) < kTolerance; }

template <class Curve>
float Scalar(float a, float b, float t, Curve curve) {
    return curve(t, a, b - a, 1.0f);
}

template <class Curve>
engine::Vector3 Vector(const engine::Vector3& a, const engine::Vector3& b, float t, Curve curve) {
    return a + (b - a) * curve(t, 0.0f, 1.0f, 1.0f);
}

} // namespace VumoEasing::internal
