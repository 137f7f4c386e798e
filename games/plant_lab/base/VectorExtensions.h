// Small per-component helpers on 3-D and 2-D vectors, and blends of rotations. Kept as the game reads it:
// IsNonAlignedRotation takes each angle's remainder by 90 with the angle's own sign, so 95 and -5
// degrees count as aligned and 85 and 355 as not.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <cmath>

namespace Gruvio {

struct GAMES_PLANT_LAB_API Vector3Extensions {
    static engine::Vector3 ComponentWiseMin(const engine::Vector3& v, const engine::Vector3& a) {
        return glm::min(v, a);
    }
    static bool IsNonUniformScaling(const engine::Vector3& a) { return !(a.x == a.y && a.y == a.z); }
    static engine::Vector3 XY(const engine::Vector3& v) { return {v.x, v.y, 0.0f}; }
    static engine::Vector3 XZ(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
    // x and y clamped into the rectangle; z kept.
    static engine::Vector3 ClampedIntoRect(const engine::Vector3& v, const engine::Rect& rect);
    // 1 for a component >= 0, else -1.
    static engine::Vector3 Sign(const engine::Vector3& v) {
        return {v.x >= 0 ? 1.0f : -1.0f, v.y >= 0 ? 1.0f : -1.0f, v.z >= 0 ? 1.0f : -1.0f};
    }
    static engine::Vector3 Abs(const engine::Vector3& v) { return glm::abs(v); }
    static bool IsNaN(const engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
    static bool IsInfinity(const engine::Vector3& v) { return std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z); }
    static engine::Vector3 MemberWiseLerpUnclamped(const engine::Vector3& a, const engine::Vector3& b,
                                                   const engine::Vector3& lerp) {
        return a + (b - a) * lerp;
    }
    static bool IsNonAlignedRotation(const engine::Vector3& euler) {
        auto off = [](float c) { return std::fabs(std::fmod(c, 90.0f)) > 10.0f; };
        return off(euler.x) || off(euler.y) || off(euler.z);
    }
};

struct GAMES_PLANT_LAB_API Vector2Extensions {
    static engine::Vector2 ComponentWiseMin(const engine::Vector2& v, const engine::Vector2& a) {
        return glm::min(v, a);
    }
    // v holds the two ends: v.x + (v.y - v.x) * l, l not clamped.
    static float Lerp(const engine::Vector2& v, float l) { return v.x + (v.y - v.x) * l; }
};

// Blends of two rotations the short way round, t clamped to [0, 1], normalised (identity when the
// blend has no length). Nlerp weighs the ends, a (1 - t) + b t; Lerp moves a toward b, a + (b - a) t,
// and calls a length under 1e-12 none. The two differ in the last bits, so each part keeps its own.
struct GAMES_PLANT_LAB_API QuaternionExtensions {
    static engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
        t = engine::Mathf::Clamp01(t);
        if (glm::dot(a, b) < 0.0f) b = -b;
        engine::Quaternion q = a * (1.0f - t) + b * t;
        const float length = glm::length(q);
        return length > 0.0f ? q / length : engine::Quat::identity;
    }
    static engine::Quaternion Lerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
        t = engine::Mathf::Clamp01(t);
        if (glm::dot(a, b) < 0) b = -b;
        engine::Quaternion q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                             a.z + (b.z - a.z) * t);
        const float len = glm::length(q);
        return len > 1e-12f ? q / len : engine::Quat::identity;
    }
};

} // namespace Gruvio
