// The few rotation and easing helpers trees and undergrowth share, over glm and the framework's
// easing equations.
#pragma once

#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Sine.h"

#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace Feldra::Runtime::Nature::internal {

// The rotation turning from onto to; identity when either is (nearly) zero.
inline engine::Quaternion TurnOnto(const engine::Vector3& from, const engine::Vector3& to) {
    if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return engine::Quaternion(1, 0, 0, 0);
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

// Spherical interpolation with t clamped into [0, 1].
inline engine::Quaternion SlerpClamped(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    return glm::slerp(a, b, engine::Mathf::Clamp01(t));
}

// The quarter sine from 0 to 1 over duration d, at time t (not clamped).
inline float SineEaseOut01(float t, float d) { return VumoEasing::Sine::EaseOut(0.0f, 1.0f, t / d); }

// The quadratic ease out from 0 to 1 at progress x.
inline float QuadEaseOut01(float x) { return VumoEasing::Quadratic::EaseOut(0.0f, 1.0f, x); }

} // namespace Feldra::Runtime::Nature::internal
