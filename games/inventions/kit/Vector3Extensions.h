// Vector3Extensions: small vector helpers of the workshop's scripts.
#pragma once

#include "engine/core/Math.h"

namespace Tinkra::Scripts::Utilities::Vector3Extensions {

// The vector on the ground plane: (x, 0, z).
inline engine::Vector3 xz(const engine::Vector3& vector) { return {vector.x, 0.0f, vector.z}; }

} // namespace Tinkra::Scripts::Utilities::Vector3Extensions
