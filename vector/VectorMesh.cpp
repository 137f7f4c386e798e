// Plain mesh data helpers.
#include "vector/VectorMesh.h"

#include <glm/common.hpp>

namespace VumoPolygon::Meshes {

// Name and indexFormat keep their values.
void VectorMesh::Clear() {
    vertices.clear();
    triangles.clear();
    colors32.clear();
    normals.clear();
    uv.clear();
    uv3.clear();
    bounds = {};
}

void VectorMesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
    glm::vec3 mn = vertices[0], mx = vertices[0];
    for (const auto& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds.center = (mn + mx) * 0.5f;
    // Extents are half sizes: x from 2 to 6 gives centre 4 and extent 2.
    bounds.extents = (mx - mn) * 0.5f;
}

} // namespace VumoPolygon::Meshes
