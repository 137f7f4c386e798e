// A fixed-point polygon toolkit over the Clipper library for 2D shapes taken from meshes:
// conversions at 65536 units per world unit (halves to even), boolean operations, offsets,
// containment tests, areas, ray and segment hits, and merging of holes into single outlines
// that an ear-clipping triangulator can take. Booleans, areas and hits work at any scale.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <polyclipping/clipper.hpp>
#include <vector>

#include "vector/VectorMesh.h"

namespace VumoPolygon::VumoClipper {

using ClipperLib::IntPoint;
using Polygon = ClipperLib::Path;
using PolygonList = ClipperLib::Paths;
using PolyTreePtr = std::unique_ptr<ClipperLib::PolyTree>;

inline constexpr double FixedPointScale = 65536.0;
inline constexpr double InverseFixedPointScale = 1.0 / 65536.0;
inline constexpr double OffsetArcTolerance = 0.05;

class Hole {
public:
    explicit Hole(VumoClipper::Polygon polygon);
    VumoClipper::Polygon Polygon;
    std::int64_t MaxX; // smallest 64-bit value for an empty polygon
    int MaxXIndex;     // first index where x equals MaxX
};

class PolygonLineIntersection {
public:
    VumoClipper::Polygon Polygon;
    IntPoint SegmentP0, SegmentP1;
    IntPoint Intersection;
    int PolygonIndex0 = 0, PolygonIndex1 = 0; // the crossed edge; the second wraps to 0
};

// --- conversions
VECTOR_API std::int64_t ToFixedPoint(float floatValue);
VECTOR_API float FromFixedPoint(std::int64_t fixedValue);
IntPoint ToIntPoint(glm::vec3 point);
glm::vec3 ToVector3(IntPoint p);
VECTOR_API Polygon ToPolygon(const std::vector<glm::vec3>& vertices);
// Points are first mapped into the local space of relativeToLocalToWorld.
VECTOR_API Polygon ToPolygon(const std::vector<glm::vec3>& vertices, const glm::mat4& relativeToLocalToWorld);
std::vector<glm::vec3> ToVector3(const Polygon& polygon);
void ToVector3(const Polygon& polygon, std::vector<glm::vec3>& vertices);
IntPoint Add(IntPoint a, IntPoint b);
IntPoint Subtract(IntPoint a, IntPoint b);
VECTOR_API PolygonList ToPolygonList(const ClipperLib::PolyTree& polyTree);

// --- from meshes: the even-odd union of the triangles, or none when it is empty
VECTOR_API std::optional<PolygonList> CreatePolygons(const Meshes::VectorMesh& mesh);
VECTOR_API std::optional<PolygonList> CreatePolygons(const Meshes::VectorMesh& mesh, const glm::mat4& transform);
VECTOR_API std::optional<Polygon> CreatePolygon(const Meshes::VectorMesh& mesh);
VECTOR_API std::optional<Polygon> CreatePolygon(const Meshes::VectorMesh& mesh, const glm::mat4& transform);

// --- booleans: polys are subjects, the other argument clips; even-odd for both
VECTOR_API PolyTreePtr Union(const PolygonList& polys, const Polygon& polyToAdd);
VECTOR_API PolyTreePtr Union(const PolygonList& polys, const PolygonList& polysToAdd);
VECTOR_API bool UnionIfConnected(const PolygonList& polys, const Polygon& polyToAdd, PolyTreePtr& newPolyTree);
void Intersect(const PolygonList& polys, const PolygonList& polysToAdd, ClipperLib::PolyTree& newPolyTree);
void Intersect(const PolygonList& polys, const Polygon& polyToAdd, ClipperLib::PolyTree& newPolyTree);
VECTOR_API PolyTreePtr Remove(const PolygonList& polys, const Polygon& polyToRemove);
VECTOR_API PolyTreePtr Remove(const PolygonList& polys, const PolygonList& polysToRemove);
// Null when the polygons do not meet; removedIntersection receives what was cut away.
VECTOR_API PolyTreePtr Remove(const PolygonList& polys, const Polygon& polyToRemove, PolygonList& removedIntersection);
PolygonList Simplify(const Polygon& polygon, ClipperLib::PolyFillType subjFillType,
                     ClipperLib::PolyFillType clipFillType);
VECTOR_API PolyTreePtr ToPolyTree(const PolygonList& polygons);

// --- offsets
VECTOR_API double CalcArcTolerance(double offsetDistance);
PolyTreePtr Offset(const Polygon& polygon, double offsetDistance, ClipperLib::JoinType joinType,
                   ClipperLib::EndType endType);
PolyTreePtr Offset(const PolygonList& polygons, double offsetDistance, ClipperLib::JoinType joinType,
                   ClipperLib::EndType endType);
void Offset(const Polygon& polygon, double offsetDistance, PolygonList& result, ClipperLib::JoinType joinType,
            ClipperLib::EndType endType);
void Offset(const PolygonList& polygons, double offsetDistance, PolygonList& result, ClipperLib::JoinType joinType,
            ClipperLib::EndType endType);
// The band between the outline and the outline moved inward by |insetDistance|.
VECTOR_API PolyTreePtr Inset(const PolygonList& polygons, double insetDistance, ClipperLib::JoinType joinType,
                             ClipperLib::EndType endType);

// --- tests and measures
VECTOR_API bool IsTouching(const PolygonList& polys, const Polygon& polyToAdd);
// A point on the outer boundary is inside; on a hole's boundary it is not.
VECTOR_API bool IsInside(IntPoint point, const Polygon& polygon, const PolygonList* holes);
VECTOR_API double Area(const Polygon& polygon);      // signed, in fixed-point units squared
VECTOR_API double WorldArea(const Polygon& polygon); // divided by 65536^2

// --- intersections (64-bit integer arithmetic); a miss leaves (0, 0)
VECTOR_API bool IntersectRay(IntPoint p, IntPoint dir, IntPoint edge0, IntPoint edge1, IntPoint& intersection);
VECTOR_API bool IntersectSegments(IntPoint a0, IntPoint a1, IntPoint b0, IntPoint b1, IntPoint& intersection);
VECTOR_API std::optional<PolygonLineIntersection> IntersectSegment(IntPoint a0, IntPoint a1, const Polygon& polygon);
VECTOR_API std::optional<PolygonLineIntersection> IntersectSegment(IntPoint a0, IntPoint a1,
                                                                   const PolygonList& polygons);
VECTOR_API bool IntersectSegment(IntPoint a0, IntPoint a1, const Polygon& polygon, IntPoint& intersection);
VECTOR_API bool IntersectSegment(IntPoint a0, IntPoint a1, const PolygonList& polygons, IntPoint& intersection,
                                 Polygon& intersectedPolygon);

// --- holes: every outline with its holes bridged into one hole-free polygon
VECTOR_API PolygonList MergeHoles(const ClipperLib::PolyTree& polyTree);
VECTOR_API PolygonList MergeHoles(const PolygonList& polygons);
VECTOR_API void MergeHoles(const ClipperLib::PolyNode& node, PolygonList& result);
VECTOR_API void MergeHoles(const Polygon& outerPolygon, const PolygonList& holePolygons, PolygonList& result);
VECTOR_API void MergeHolesInternal(const Polygon& outerPolygon, const PolygonList& holePolygons, PolygonList& result);

} // namespace VumoPolygon::VumoClipper
