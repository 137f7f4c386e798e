// GLU-tessellated triangulation of polygon trees.
#include "vector/LibTessTriangulator.h"

#include <algorithm>
#include <cmath>

#include "vector/VumoClipper.h"
#include "vector/internal/GluTessellator.h"
#include "vector/internal/MathUtil.h"

namespace VumoPolygon::Meshes {

// Builds flat meshes by handing all contours of a polygon tree to the GLU tessellator at once. The
// path overloads first convert their input to a tree, and the tree overload fills a new mesh
// through UpdateMesh. Triangulate does the real work: it flattens the tree, tessellates in double
// precision and brings the result back through fixed-point coordinates.
MeshPtr LibTessTriangulator::CreateMesh(const ClipperLib::Path& polygon) {
    return CreateMesh(*VumoClipper::ToPolyTree({polygon}));
}

MeshPtr LibTessTriangulator::CreateMesh(const ClipperLib::Paths& polygons) {
    return CreateMesh(*VumoClipper::ToPolyTree(polygons));
}

MeshPtr LibTessTriangulator::CreateMesh(const ClipperLib::PolyTree& polyTree) {
    auto mesh = std::make_shared<VectorMesh>();
    mesh->name = "polygon mesh";
    UpdateMesh(*mesh, polyTree);
    return mesh;
}

void LibTessTriangulator::UpdateMesh(VectorMesh& mesh, const ClipperLib::PolyTree& polyTree) {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // Works on local lists, so the mesh keeps its old content until the new triangles are
    // complete.
    Triangulate(polyTree, vertices, triangles);
    mesh.Clear();
    mesh.vertices = std::move(vertices);
    mesh.UpdateIndexFormat();
    mesh.triangles = std::move(triangles);
    mesh.RecalculateBounds();
}

void LibTessTriangulator::Triangulate(const ClipperLib::PolyTree& polyTree, std::vector<glm::vec3>& vertices,
                                      std::vector<std::uint32_t>& triangles) {
    vertices.clear();
    triangles.clear();
    std::vector<std::vector<glm::dvec2>> contours;
    // GetFirst and GetNext visit every node below the root, holes and nested islands included.
    // Under the non-zero rule a hole stays open only when its contour runs against the outline
    // around it.
    for (const ClipperLib::PolyNode* node = polyTree.GetFirst(); node; node = node->GetNext()) {
        std::vector<glm::dvec2> c;
        c.reserve(node->Contour.size());
        for (const auto& p : node->Contour) c.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
        contours.push_back(std::move(c));
    }
    auto tess = VumoVectorGraphics::internal::Tessellate(contours, VumoVectorGraphics::internal::TessWinding::NonZero);
    // Without triangles both outputs stay empty, even if the tessellator returned vertices.
    if (tess.Indices.empty()) return;
    vertices.reserve(tess.Vertices.size());
    for (const auto& v : tess.Vertices) {
        // The tessellator can add points where edges cross, so its coordinates go back to integers
        // before ToVector3 scales them.
        ClipperLib::IntPoint fixed{VumoVectorGraphics::internal::SaturatingTrunc(v.x),
                                   VumoVectorGraphics::internal::SaturatingTrunc(v.y)};
        vertices.push_back(VumoClipper::ToVector3(fixed));
    }
    // The groups of three survive because the count is a multiple of three: 0,1,2,3,4,5 becomes
    // 5,4,3 and 2,1,0.
    triangles.assign(tess.Indices.rbegin(), tess.Indices.rend());
}

} // namespace VumoPolygon::Meshes
