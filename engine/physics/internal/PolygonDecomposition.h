// Splits a simple polygon (either winding, convex or not) into convex pieces of at most
// maxVertices corners: ear clipping into triangles, then greedy merging of neighbours while the
// union stays convex. Repeated and collinear points are dropped first; a path with no area gives
// no pieces.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace engine::physics_internal {

ENGINE_PHYSICS_API std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& path,
                                                                     int maxVertices = 8);

} // namespace engine::physics_internal
