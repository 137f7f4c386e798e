// The default triangulator: the GLU polygon tessellator over every outline and hole of a
// polygon tree, with the non-zero rule.
#pragma once

#include "vector/Export.h"

#include "vector/Triangulator.h"

namespace VumoPolygon::Meshes {

class VECTOR_API LibTessTriangulator : public ITriangulator {
public:
    MeshPtr CreateMesh(const ClipperLib::Path& polygon) override;
    MeshPtr CreateMesh(const ClipperLib::Paths& polygons) override;
    // Named "polygon mesh"; an empty tree gives a mesh without vertices.
    MeshPtr CreateMesh(const ClipperLib::PolyTree& polyTree) override;
    void UpdateMesh(VectorMesh& mesh, const ClipperLib::PolyTree& polyTree);
    // Vertices in world units; the element list reversed as a whole (also reversing winding).
    void Triangulate(const ClipperLib::PolyTree& polyTree, std::vector<glm::vec3>& vertices,
                     std::vector<std::uint32_t>& triangles);
};

} // namespace VumoPolygon::Meshes
