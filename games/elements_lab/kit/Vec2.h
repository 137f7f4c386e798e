// Vec2: the lab's small 2-D vector helpers. Unit(r) measures r in radians from the +y axis towards
// +x (Unit(0) = (0, 1)), while Angle measures from +x: the two are not inverses.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace Zintra {

struct Vec2 {
    static engine::Vector2 Unit(float r) { return {std::sin(r), std::cos(r)}; }
    static engine::Vector2 Unit(float r, float m) { return m * Unit(r); }
    // (x sin r, y cos r): an ellipse's point.
    static engine::Vector2 Unit(float r, float x, float y) { return {x * std::sin(r), y * std::cos(r)}; }
    // Radians, atan2(y, x).
    static float Angle(const engine::Vector2& v) { return std::atan2(v.y, v.x); }
    // Component by component.
    static engine::Vector2 Mul(const engine::Vector2& a, const engine::Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static engine::Vector2 Swap(const engine::Vector2& v) { return {v.y, v.x}; }
    static engine::Vector2 New(const engine::Vector3& v) { return {v.x, v.y}; }
};

} // namespace Zintra
