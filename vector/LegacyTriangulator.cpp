// Ear-clipping triangulation.
#include "vector/LegacyTriangulator.h"

#include <algorithm>

#include "vector/VumoClipper.h"

namespace VumoPolygon::Meshes {

using ClipperLib::IntPoint;

// Turns fixed-point outlines into flat meshes by repeatedly cutting off convex corners that
// contain no other point. The CreateMesh overloads bridge holes where asked, then build one mesh
// for each outline through UpdateMesh and join several with CombineMeshes. Triangulate does the
// cutting over a shrinking ring of point indices; Snip decides whether a corner may go, with
// InsideTriangle as its point test. An empty list of polygons gives a null mesh, so callers must
// check for it.
MeshPtr LegacyTriangulator::CreateMesh(const ClipperLib::Path& polygon) {
    auto mesh = std::make_shared<VectorMesh>();
    mesh->name = "polygon mesh";
    UpdateMesh(*mesh, polygon);
    return mesh;
}

MeshPtr LegacyTriangulator::CreateMesh(const ClipperLib::Paths& polygons) { return CreateMesh(polygons, true); }

// A lone polygon has no hole to bridge, so it skips both merging and combining.
MeshPtr LegacyTriangulator::CreateMesh(const ClipperLib::Paths& polygons, bool mergeHoles) {
    if (polygons.empty()) return nullptr;
    if (polygons.size() == 1) return CreateMesh(polygons[0]);
    ClipperLib::Paths outlines = mergeHoles ? VumoClipper::MergeHoles(polygons) : polygons;
    std::vector<MeshPtr> meshes;
    meshes.reserve(outlines.size());
    for (const auto& outline : outlines) meshes.push_back(CreateMesh(outline));
    return Triangulator::CombineMeshes(meshes);
}

MeshPtr LegacyTriangulator::CreateMesh(const ClipperLib::PolyTree& polyTree) {
    // The tree's holes are already bridged here, so false keeps the outlines from being merged a
    // second time.
    return CreateMesh(VumoClipper::MergeHoles(polyTree), false);
}

void LegacyTriangulator::UpdateMesh(VectorMesh& mesh, const ClipperLib::Path& mergedPolygon) {
    mesh.Clear();
    mesh.vertices.reserve(mergedPolygon.size());
    // One vertex for each point, in the same order, repeats included: the indices from Triangulate
    // refer to positions in mergedPolygon.
    for (const auto& p : mergedPolygon) mesh.vertices.push_back(VumoClipper::ToVector3(p));
    mesh.UpdateIndexFormat();
    mesh.triangles = Triangulate(mergedPolygon);
    mesh.RecalculateBounds();
}

// Shoelace sum, positive for counterclockwise outlines in y-up axes. (0,0), (4,0), (0,3) sums to
// 12 and gives 6. The halving drops the remainder, so a sum of 1 gives 0.
std::int64_t LegacyTriangulator::Area(const ClipperLib::Path& points) {
    const size_t n = points.size();
    if (n == 0) return 0;
    std::int64_t a = 0;
    for (size_t p = n - 1, q = 0; q < n; p = q++) a += points[p].X * points[q].Y - points[q].X * points[p].Y;
    return a / 2;
}

bool LegacyTriangulator::InsideTriangle(IntPoint A, IntPoint B, IntPoint C, IntPoint P) {
    auto cross = [](IntPoint o, IntPoint a, IntPoint p) {
        return (a.X - o.X) * (p.Y - o.Y) - (a.Y - o.Y) * (p.X - o.X);
    };
    // All three cross products are non-negative only for a counterclockwise A, B, C, which Snip
    // makes sure of before it calls.
    return cross(B, C, P) >= 0 && cross(C, A, P) >= 0 && cross(A, B, P) >= 0;
}

bool LegacyTriangulator::Snip(const ClipperLib::Path& polygon, int u, int v, int w, int n, const std::vector<int>& V) {
    IntPoint A = polygon[V[u]], B = polygon[V[v]], C = polygon[V[w]];
    // The cross product is an integer, so below 1 means a reflex or straight corner, which is no
    // ear.
    if ((B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X) < 1) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, polygon[V[p]])) return false;
    }
    return true;
}

std::vector<std::uint32_t> LegacyTriangulator::Triangulate(const ClipperLib::Path& polygon) {
    std::vector<std::uint32_t> result;
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return result;
    std::vector<int> V(n);
    // The corner test expects a counterclockwise ring, so an outline with zero or negative area is
    // walked backwards.
    if (Area(polygon) >= 1)
        for (int i = 0; i < n; ++i) V[i] = i;
    else
        for (int i = 0; i < n; ++i) V[i] = n - 1 - i;

    int nv = n;
    // Allows two tours of the ring without a cut before giving up; each cut renews the allowance
    // for the smaller ring.
    int budget = 2 * nv;
    for (int v = nv - 1; nv >= 3;) {
        if (budget-- <= 0) return result; // self-intersecting or degenerate outline
        // After a cut, v already names the point that followed the removed one. A convex square
        // cuts (3,0,1), leaving the ring 1, 2, 3, and then cuts (1,2,3).
        int u = v < nv ? v : 0;
        v = u + 1 < nv ? u + 1 : 0;
        int w = v + 1 < nv ? v + 1 : 0;
        if (Snip(polygon, u, v, w, nv, V)) {
            result.push_back(static_cast<std::uint32_t>(V[u]));
            result.push_back(static_cast<std::uint32_t>(V[v]));
            result.push_back(static_cast<std::uint32_t>(V[w]));
            V.erase(V.begin() + v);
            --nv;
            budget = 2 * nv;
        }
    }
    // Reversing the whole list also flips each triangle: 3,0,1,1,2,3 becomes 3,2,1,1,0,3.
    std::reverse(result.begin(), result.end());
    return result;
}

} // namespace VumoPolygon::Meshes
