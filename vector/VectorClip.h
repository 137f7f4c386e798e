// The bridge between the toolkit's float triangles and fixed-point polygons
// (100000 units per world unit, truncating toward zero), and the stack of clip regions
// that scene tessellation pushes while it walks a node tree. All state is static and
// unsynchronised: one scene is tessellated at a time.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <polyclipping/clipper.hpp>
#include <unordered_map>
#include <vector>

#include "vector/Geometry.h"
#include "vector/Matrix2D.h"

namespace VumoVectorGraphics::VectorClip {

inline constexpr int k_ClipperScale = 100000;
inline constexpr double k_InverseClipperScale = 0.00001;

struct IntPointHash {
    size_t operator()(const ClipperLib::IntPoint& p) const {
        return std::hash<long long>()(p.X) ^ (std::hash<long long>()(p.Y) * 0x9E3779B97F4A7C15ULL);
    }
};
using VertexIndexMap = std::unordered_map<ClipperLib::IntPoint, int, IntPointHash>;

VECTOR_API ClipperLib::IntPoint ToIntPoint(glm::vec2 v);
VECTOR_API glm::vec2 ToVector2(ClipperLib::IntPoint p);

VECTOR_API void ResetClip();
// Each polygon's points are transformed (single precision) and converted to fixed point.
VECTOR_API void PushClip(const std::vector<std::vector<glm::vec2>>& clipper, const Matrix2D& transform);
void PopClip();
VECTOR_API size_t ClipDepth();

// Intersects the geometry with every level, newest first; the result is in world space
// with an identity world transform. An empty stack leaves the geometry untouched.
VECTOR_API void ClipGeometry(VectorUtils::Geometry& geom);

// The polygons moved into world space, in double precision.
VectorUtils::PolygonList GetTransformedPolygons(const VectorUtils::Geometry& geom);

// Bounds on one union of triangles. Clipper's sweep visits every edge on every row of vertices
// it spans, and walks its list of active edges to insert each new one, so thousands of pieces
// lying side by side (a hostile dash pattern, round corners on thousands of points) cost the
// square of their size; art stays far below both (a couple of thousand triangles, under a
// million edge rows).
inline constexpr size_t kMaxUnionTriangles = 1 << 15;
inline constexpr std::uint64_t kMaxUnionSweepWork = 1ull << 24;

// The rows of vertices Clipper's sweep keeps the paths' edges active on, summed over the edges.
VECTOR_API std::uint64_t SweepWork(const ClipperLib::Paths& paths);
// Whether that work would pass its bound.
VECTOR_API bool UnionTooCostly(const ClipperLib::Paths& paths);

// The union of the triangles, or none when they cover nothing or the union would pass the
// bounds above (with a warning). Even-odd by default, so overlapping pairs of triangles cancel.
VECTOR_API std::optional<VectorUtils::PolygonList> BuildTriangleClipPaths(const VectorUtils::Geometry& geom);
VECTOR_API std::optional<VectorUtils::PolygonList> BuildTriangleClipPaths(
    const std::vector<glm::vec2>& vertices, const std::vector<int>& triangles, const Matrix2D& transform,
    ClipperLib::PolyFillType fill = ClipperLib::pftEvenOdd);

// Appends triangles for the polygons; maxIndex numbers new vertices on from earlier batches.
VECTOR_API void BuildGeometryFromClipPaths(const VectorUtils::Geometry& geom, const VectorUtils::PolygonList& paths,
                                           std::vector<glm::vec2>& outVerts, std::vector<int>& outInds, int& maxIndex);
VECTOR_API void BuildGeometryFromClipPaths(const VectorUtils::PolygonList& paths, const Matrix2D& worldTransform,
                                           std::vector<glm::vec2>& outVerts, std::vector<int>& outInds, int& maxIndex);

void StoreClipVertex(VertexIndexMap& vertexIndex, std::vector<glm::vec2>& vertices, std::vector<int>& indices,
                     ClipperLib::IntPoint pt, int& index);

} // namespace VumoVectorGraphics::VectorClip
