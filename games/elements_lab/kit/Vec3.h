// Vec3: a 2-D point lifted into the lab's 3-D space at a depth.
#pragma once

#include "engine/core/Math.h"

namespace Zintra {

struct Vec3 {
    static engine::Vector3 New(const engine::Vector2& v, float z) { return {v.x, v.y, z}; }
};

} // namespace Zintra
