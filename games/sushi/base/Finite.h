// Whether every part of a vector is a number: what the restaurant checks before a value it worked
// out reaches a transform, a mesh or a particle.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace Maroki {

inline bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace Maroki
