// Small maths the on-screen controls share: clamped lerp of 2-vectors, a rotation turned towards
// another by at most some degrees, and an angle brought into 0 .. 360.
#pragma once

#include "engine/core/Math.h"

namespace Tinkra::Scripts::HUDModules::internal {

inline engine::Vector2 LerpClamped(const engine::Vector2& a, const engine::Vector2& b, float t) {
    return a + (b - a) * engine::Mathf::Clamp01(t);
}

inline engine::Quaternion TurnTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees) {
    float angle = engine::Quat::Angle(from, to);
    if (angle <= maxDegrees || angle <= 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

inline float Degrees360(float angle) { return engine::Mathf::Repeat(angle, 360.0f); }

} // namespace Tinkra::Scripts::HUDModules::internal
