// A small RAII wrapper over the GLU polygon tessellator: contours in, triangles out.
// Forces triangle output through an edge-flag callback, keeps intersection vertices,
// drops zero-area triangles and reports failure instead of aborting.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace VumoVectorGraphics::internal {

enum class TessWinding { OddEven, NonZero };

struct TessOutput {
    bool Failed = false;
    std::vector<glm::dvec2> Vertices; // only vertices referenced by a triangle, in first-use order
    std::vector<int> Indices;         // three per triangle
};

// Contours keep their own orientation. Any non-finite coordinate fails the whole call.
TessOutput Tessellate(const std::vector<std::vector<glm::dvec2>>& contours, TessWinding winding);

} // namespace VumoVectorGraphics::internal
