// Fixed-point conversions, the clip stack and triangle <-> polygon conversion.
#include "vector/VectorClip.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <cmath>

#include "vector/Matrix2DDouble.h"
#include "vector/VectorLog.h"
#include "vector/internal/GluTessellator.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorClip {
namespace {

// Converts shapes between float triangles or local polygons and fixed-point world polygons, and
// cuts them with Clipper. Clip levels are stored in world space on one static, unsynchronised
// stack; ClipGeometry intersects a geometry with each level in turn. For triangle meshes,
// BuildTriangleClipPaths merges the triangles into outlines, and BuildGeometryFromClipPaths
// tessellates outlines back into local-space vertices and indices. Clipper exceptions are caught
// and logged here, and leave an empty result.
std::vector<VectorUtils::PolygonList>& ClipStack() {
    static std::vector<VectorUtils::PolygonList> stack;
    return stack;
}

// Clipper refuses coordinates beyond its range by throwing; such input covers nothing usable.
bool ExecuteSafely(ClipperLib::Clipper& clipper, ClipperLib::ClipType type, ClipperLib::Paths& solution,
                   ClipperLib::PolyFillType subjFill, ClipperLib::PolyFillType clipFill) {
    try {
        return clipper.Execute(type, solution, subjFill, clipFill);
    } catch (const ClipperLib::clipperException& e) {
        VectorLog::Warning(std::string("Polygon clipping failed: ") + e.what());
        // Callers use the solution without checking the returned flag, so nothing half-built may
        // remain in it.
        solution.clear();
        return false;
    }
}

bool AddPathsSafely(ClipperLib::Clipper& clipper, const ClipperLib::Paths& paths, ClipperLib::PolyType type) {
    try {
        // The last argument marks the paths as closed. Clipper's own return value is ignored, so
        // an empty list still counts as success; just an exception gives false.
        clipper.AddPaths(paths, type, true);
        return true;
    } catch (const ClipperLib::clipperException& e) {
        VectorLog::Warning(std::string("Polygon clipping failed: ") + e.what());
        return false;
    }
}

} // namespace

// The product is formed in float and then widened, so the result has float precision. At 65536
// units per world unit, 1.5 becomes 98304.
ClipperLib::IntPoint ToIntPoint(glm::vec2 v) {
    double x = static_cast<double>(v.x * static_cast<float>(k_ClipperScale));
    double y = static_cast<double>(v.y * static_cast<float>(k_ClipperScale));
    return {VumoVectorGraphics::internal::SaturatingTrunc(x), VumoVectorGraphics::internal::SaturatingTrunc(y)};
}

glm::vec2 ToVector2(ClipperLib::IntPoint p) {
    return {static_cast<float>(static_cast<double>(p.X) * k_InverseClipperScale),
            static_cast<float>(static_cast<double>(p.Y) * k_InverseClipperScale)};
}

void ResetClip() { ClipStack().clear(); }

// The transform is applied now, once, so the level stays fixed in world space whatever geometry is
// clipped later. A level without polygons is still pushed, and it clips everything away.
void PushClip(const std::vector<std::vector<glm::vec2>>& clipper, const Matrix2D& transform) {
    VectorUtils::PolygonList level;
    level.reserve(10);
    for (const auto& polygon : clipper) {
        VectorUtils::Polygon p;
        p.reserve(polygon.size());
        for (auto v : polygon) p.push_back(ToIntPoint(transform.MultiplyPoint(v)));
        level.push_back(std::move(p));
    }
    ClipStack().push_back(std::move(level));
}

// Popping an empty stack does nothing, so a pop that follows ResetClip is harmless.
void PopClip() {
    if (!ClipStack().empty()) ClipStack().pop_back();
}

size_t ClipDepth() { return ClipStack().size(); }

// Runs from the newest level to the oldest, each step narrowing the result of the one before. With
// no levels the geometry is left untouched.
void ClipGeometry(VectorUtils::Geometry& geom) {
    auto& stack = ClipStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        // Read again on each pass, because the previous pass has replaced the polygons.
        VectorUtils::PolygonList subject = GetTransformedPolygons(geom);
        ClipperLib::Clipper clipper;
        ClipperLib::Paths solution;
        // If either input is refused, the solution stays empty and the geometry loses its polygons
        // instead of being drawn unclipped.
        if (AddPathsSafely(clipper, *it, ClipperLib::ptClip) && AddPathsSafely(clipper, subject, ClipperLib::ptSubject))
            ExecuteSafely(clipper, ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero,
                          ClipperLib::pftNonZero);
        geom.SetWorldSpacePolygons(std::move(solution));
    }
}

// Returns the polygons in fixed-point world space, and an empty list when the geometry has none.
VectorUtils::PolygonList GetTransformedPolygons(const VectorUtils::Geometry& geom) {
    VectorUtils::PolygonList out;
    if (!geom.PolygonList()) return out;
    // Points are first scaled down to world units, then transformed, then scaled up again, so that
    // the transform's translation applies in world units. At 65536 units, 98304 moved by 2 goes
    // 1.5, 3.5, 229376.
    Matrix2DDouble m = Matrix2DDouble::Scale({k_ClipperScale, k_ClipperScale}) * Matrix2DDouble(geom.WorldTransform());
    out.reserve(geom.PolygonList()->size());
    for (const auto& polygon : *geom.PolygonList()) {
        VectorUtils::Polygon p;
        p.reserve(polygon.size());
        for (const auto& pt : polygon) {
            Vector2Double w = m.MultiplyPoint(Vector2Double(static_cast<double>(pt.X), static_cast<double>(pt.Y)) *
                                              k_InverseClipperScale);
            p.push_back({VumoVectorGraphics::internal::SaturatingTrunc(w.x),
                         VumoVectorGraphics::internal::SaturatingTrunc(w.y)});
        }
        out.push_back(std::move(p));
    }
    return out;
}

std::optional<VectorUtils::PolygonList> BuildTriangleClipPaths(const VectorUtils::Geometry& geom) {
    return BuildTriangleClipPaths(geom.Vertices(), geom.Indices(), geom.WorldTransform());
}

namespace {

// A directed edge from (ax, ay) to (bx, by); the same edge walked backwards is a different key,
// which PairTriangles relies on.
struct EdgeKey {
    ClipperLib::cInt ax, ay, bx, by;
    bool operator==(const EdgeKey&) const = default;
};
struct EdgeKeyHash {
    size_t operator()(const EdgeKey& k) const noexcept {
        uint64_t h = 1469598103934665603ull;
        for (ClipperLib::cInt v : {k.ax, k.ay, k.bx, k.by}) h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

// Joins each triangle with one not yet joined neighbour of the same turn that shares an edge
// (the edge walked the other way), giving one four-point path. The shared edge cancels, so the
// winding number at every point is unchanged and the union is the same region under either fill
// rule, while Clipper has about half the paths to merge.
ClipperLib::Paths PairTriangles(const std::vector<std::array<ClipperLib::IntPoint, 3>>& tris) {
    std::unordered_map<EdgeKey, std::pair<int, int>, EdgeKeyHash> edges; // directed edge -> (triangle, slot)
    edges.reserve(tris.size() * 3);
    for (int t = 0; t < static_cast<int>(tris.size()); ++t) {
        for (int e = 0; e < 3; ++e) {
            const auto& p = tris[t][e];
            const auto& q = tris[t][(e + 1) % 3];
            // The first triangle to claim a directed edge keeps it. A later one with the same edge
            // is not found through it, but can still look for a partner itself.
            edges.emplace(EdgeKey{p.X, p.Y, q.X, q.Y}, std::make_pair(t, e));
        }
    }
    std::vector<char> joined(tris.size(), 0);
    ClipperLib::Paths out;
    out.reserve(tris.size());
    for (int t = 0; t < static_cast<int>(tris.size()); ++t) {
        if (joined[t]) continue;
        // Marked before the search so that no later triangle can take this one; each triangle thus
        // ends up in exactly one path.
        joined[t] = 1;
        const auto& tri = tris[t];
        bool paired = false;
        for (int e = 0; e < 3 && !paired; ++e) {
            const auto& p = tri[e];
            const auto& q = tri[(e + 1) % 3];
            const auto& r = tri[(e + 2) % 3];
            // Looks for the edge in reverse. For triangles ABC and CBD, edge B to C finds C to B
            // in the second, whose third point is D.
            auto it = edges.find(EdgeKey{q.X, q.Y, p.X, p.Y});
            if (it == edges.end()) continue;
            int other = it->second.first;
            // A degenerate triangle such as A, B, A contains its own reversed edge and would
            // otherwise pair with itself.
            if (other == t || joined[other]) continue;
            // In the other triangle the edge runs q -> p; its third point follows p.
            const auto& s = tris[other][(it->second.second + 2) % 3];
            if (s == r) continue; // the same triangle walked backwards: keep them apart
            joined[other] = 1;
            // Goes round both triangles without the shared edge; the example above gives C, A, B,
            // D.
            out.push_back({q, r, p, s});
            paired = true;
        }
        if (!paired) out.push_back({tri[0], tri[1], tri[2]});
    }
    return out;
}

} // namespace

// An edge stays in the sweep's list of active edges on every row of vertices above its lower end
// up to its upper one; the work is the sum over the edges.
std::uint64_t SweepWork(const ClipperLib::Paths& paths) {
    std::vector<ClipperLib::cInt> rows;
    for (const auto& path : paths)
        for (const auto& p : path) rows.push_back(p.Y);
    // Rows are the distinct Y values, sorted so that the binary searches below can count them.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::uint64_t work = 0;
    for (const auto& path : paths) {
        for (size_t i = 0; i < path.size(); ++i) {
            const ClipperLib::cInt a = path[i].Y, b = path[(i + 1) % path.size()].Y;
            // Counts rows above the lower end, up to and including the upper one. With rows 0, 10
            // and 20, an edge from 0 to 20 counts 2 and a horizontal edge 0, so a triangle with
            // those three heights costs 1 + 1 + 2 = 4.
            const auto from = std::upper_bound(rows.begin(), rows.end(), std::min(a, b));
            const auto to = std::upper_bound(from, rows.end(), std::max(a, b));
            work += static_cast<std::uint64_t>(to - from);
        }
    }
    return work;
}

bool UnionTooCostly(const ClipperLib::Paths& paths) {
    size_t edges = 0;
    for (const auto& path : paths) edges += path.size();
    // At most every edge on every row, which settles most shapes without sorting.
    const auto e = static_cast<std::uint64_t>(edges);
    // Each point gives one edge and at most one row, so the work cannot exceed the square: 9 for a
    // single triangle.
    if (e * e <= kMaxUnionSweepWork) return false;
    return SweepWork(paths) > kMaxUnionSweepWork;
}

// Merges the triangles into outlines in fixed-point world space. An empty optional means either
// that a complexity limit was hit, which is logged, or that the union came out empty.
std::optional<VectorUtils::PolygonList> BuildTriangleClipPaths(const std::vector<glm::vec2>& vertices,
                                                               const std::vector<int>& triangles,
                                                               const Matrix2D& transform,
                                                               ClipperLib::PolyFillType fill) {
    std::vector<ClipperLib::IntPoint> fixed;
    fixed.reserve(vertices.size());
    for (auto v : vertices) fixed.push_back(ToIntPoint(transform.MultiplyPoint(v)));
    std::vector<std::array<ClipperLib::IntPoint, 3>> valid;
    valid.reserve(triangles.size() / 3);
    const int count = static_cast<int>(fixed.size());
    // Leftover indices that do not fill a triangle are ignored: 8 indices give 2 triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue; // malformed index
        valid.push_back({fixed[a], fixed[b], fixed[c]});
    }
    const auto tooComplex = [] {
        VectorLog::Warning("Shape too complex to tessellate, skipping...");
        return std::nullopt;
    };
    // The cheap count comes first, so an oversized mesh is turned away before any pairing or
    // sorting.
    if (valid.size() > kMaxUnionTriangles) return tooComplex();
    ClipperLib::Paths tris = PairTriangles(valid);
    // Measured on the paired paths, since those are what Clipper receives.
    if (UnionTooCostly(tris)) return tooComplex();
    ClipperLib::Clipper clipper;
    ClipperLib::Paths solution;
    // There is no subject, just clip paths; a union covers both kinds, and the fill rule is passed
    // for both.
    if (AddPathsSafely(clipper, tris, ClipperLib::ptClip))
        ExecuteSafely(clipper, ClipperLib::ctUnion, solution, fill, fill);
    if (solution.empty()) return std::nullopt;
    return solution;
}

void BuildGeometryFromClipPaths(const VectorUtils::Geometry& geom, const VectorUtils::PolygonList& paths,
                                std::vector<glm::vec2>& outVerts, std::vector<int>& outInds, int& maxIndex) {
    BuildGeometryFromClipPaths(paths, geom.WorldTransform(), outVerts, outInds, maxIndex);
}

// Takes world-space paths and appends local-space triangles to the outputs. maxIndex is the next
// free index and must equal outVerts.size() on entry for the new indices to point into outVerts.
void BuildGeometryFromClipPaths(const VectorUtils::PolygonList& paths, const Matrix2D& worldTransform,
                                std::vector<glm::vec2>& outVerts, std::vector<int>& outInds, int& maxIndex) {
    // The fixed-point coordinates go to the tessellator as doubles, so they stay exact.
    std::vector<std::vector<glm::dvec2>> contours;
    contours.reserve(paths.size());
    for (const auto& path : paths) {
        std::vector<glm::dvec2> c;
        c.reserve(path.size());
        for (const auto& p : path) c.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
        contours.push_back(std::move(c));
    }
    internal::TessOutput tess = internal::Tessellate(contours, internal::TessWinding::NonZero);
    if (tess.Failed) VectorLog::Warning("Polygon triangulation failed, skipping...");

    // The map lives for this call alone, so corners on the same fixed point share a vertex within
    // the call, but not with vertices already in outVerts.
    VertexIndexMap vertexIndex;
    std::vector<glm::vec2> verts;
    std::vector<int> inds;
    inds.reserve(tess.Indices.size());
    for (int idx : tess.Indices) {
        const glm::dvec2& v = tess.Vertices[idx];
        StoreClipVertex(
            vertexIndex, verts, inds,
            {VumoVectorGraphics::internal::SaturatingTrunc(v.x), VumoVectorGraphics::internal::SaturatingTrunc(v.y)},
            maxIndex);
    }
    // Undoes the world transform, which was applied when the paths were built, so the vertices
    // match the geometry's own space.
    Matrix2D inverse = worldTransform.Inverse();
    outVerts.reserve(outVerts.size() + verts.size());
    for (auto v : verts) outVerts.push_back(inverse.MultiplyPoint(v));
    outInds.insert(outInds.end(), inds.begin(), inds.end());
}

// Reuses the index of a known point or adds a new vertex. With index at 7, a new point is stored
// as 7 and index moves to 8; meeting it again writes 7 and leaves index at 8.
void StoreClipVertex(VertexIndexMap& vertexIndex, std::vector<glm::vec2>& vertices, std::vector<int>& indices,
                     ClipperLib::IntPoint pt, int& index) {
    auto it = vertexIndex.find(pt);
    if (it != vertexIndex.end()) {
        indices.push_back(it->second);
        return;
    }
    vertices.push_back({static_cast<float>(static_cast<double>(pt.X) * k_InverseClipperScale),
                        static_cast<float>(static_cast<double>(pt.Y) * k_InverseClipperScale)});
    // The current value must be written and recorded before it is advanced, or the triangle and
    // the map would name the next vertex.
    indices.push_back(index);
    vertexIndex.emplace(pt, index);
    ++index;
}

} // namespace VumoVectorGraphics::VectorClip
