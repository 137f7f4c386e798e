// Vec3: the lab's 3-D vector helpers: a 2-D point lifted to a depth, a point moved to another
// depth, the same value three times, and a step along z or y.
#pragma once

#include "engine/core/Math.h"

namespace Zintra {

struct Vec3 {
    static engine::Vector3 New(const engine::Vector2& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 New(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 Single(float v) { return {v, v, v}; }
    static engine::Vector3 AddToZ(const engine::Vector3& v, float z) { return {v.x, v.y, v.z + z}; }
    static engine::Vector3 AddToY(const engine::Vector3& v, float y) { return {v.x, v.y + y, v.z}; }
};

} // namespace Zintra
