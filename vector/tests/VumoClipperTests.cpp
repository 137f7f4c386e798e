// The fixed-point polygon toolkit at 65536 per unit.
#include <gtest/gtest.h>

#include <cmath>

#include "vector/VumoClipper.h"

using namespace VumoPolygon;
using namespace VumoPolygon::VumoClipper;
using ClipperLib::IntPoint;

namespace {
// Coordinates are raw fixed-point steps, not units. The corners give a positive area, the winding
// used for outer outlines here.
Polygon SquarePolygon(long long x, long long y, long long s) {
    return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
}
// The polygon is taken by value, so the caller's stays as it was. Turning the order round gives
// the winding of a hole.
Polygon Reversed(Polygon p) {
    std::reverse(p.begin(), p.end());
    return p;
}
} // namespace

TEST(VumoClipper, FixedPointRoundsHalvesToEven) {
    // The scale is a power of two, so these halves are exact floats and truly test the tie: 0.5
    // goes to 0, while 1.5 and 2.5 both go to 2.
    EXPECT_EQ(ToFixedPoint(0.5f / 65536), 0);
    EXPECT_EQ(ToFixedPoint(1.5f / 65536), 2);
    EXPECT_EQ(ToFixedPoint(2.5f / 65536), 2);
    EXPECT_EQ(ToFixedPoint(1), 65536);
    EXPECT_EQ(ToFixedPoint(-1.5f / 65536), -2);
    EXPECT_FLOAT_EQ(FromFixedPoint(98304), 1.5f);
    EXPECT_EQ(InverseFixedPointScale, 0.0000152587890625);
}

TEST(VumoClipper, ArcToleranceScalesWithTheOffsetAndDoublesInward) {
    // The tolerance is a twentieth of the offset's size, so 100 gives 5, and a negative offset of
    // the same size gives 10.
    EXPECT_DOUBLE_EQ(CalcArcTolerance(100), 5);
    EXPECT_DOUBLE_EQ(CalcArcTolerance(-100), 10);
    EXPECT_DOUBLE_EQ(CalcArcTolerance(0), 0);
}

TEST(VumoClipper, UnionAndRemovalGiveTheirAreasAndTouchingNeedsAnOverlap) {
    PolygonList a{SquarePolygon(0, 0, 10)};
    auto u = Union(a, SquarePolygon(5, 0, 10));
    ASSERT_EQ(u->ChildCount(), 1);
    // Two squares of side 10, shifted by 5, cover 15 by 10. The absolute value is taken so that
    // the test does not depend on the winding of the result.
    EXPECT_DOUBLE_EQ(std::fabs(VumoClipper::Area(u->Childs[0]->Contour)), 150);
    auto d = Remove(a, SquarePolygon(5, 0, 10));
    EXPECT_DOUBLE_EQ(std::fabs(VumoClipper::Area(ToPolygonList(*d)[0])), 50);
    PolygonList cut;
    // The square at (50, 50) meets nothing, which is reported as a null tree along with an empty
    // list.
    EXPECT_EQ(Remove(a, SquarePolygon(50, 50, 1), cut), nullptr);
    EXPECT_TRUE(cut.empty());
    EXPECT_TRUE(IsTouching(a, SquarePolygon(9, 9, 5)));
    EXPECT_FALSE(IsTouching(a, SquarePolygon(20, 0, 5)));
    PolyTreePtr joined;
    EXPECT_FALSE(UnionIfConnected(a, SquarePolygon(20, 0, 5), joined));
    // Even when the answer is false the tree is created, only without children, so it can be read
    // without a null check.
    EXPECT_EQ(joined->ChildCount(), 0);
}

TEST(VumoClipper, InsetLeavesABandOneUnitWide) {
    const long long unit = ToFixedPoint(1);
    auto band = Inset({SquarePolygon(0, 0, 10 * unit)}, unit, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    PolygonList polys = ToPolygonList(*band);
    double area = 0;
    // Signed areas are summed before the sign is dropped, so an inner outline wound the other way
    // subtracts from the outer one.
    for (const auto& p : polys) area += VumoClipper::Area(p);
    // Moving in by 1 on each side leaves 8 by 8, so the band covers 100 - 64 = 36. Dividing twice
    // by the unit turns squared steps into square units.
    EXPECT_NEAR(std::fabs(area) / double(unit) / double(unit), 100 - 64, 1e-3);
}

TEST(VumoClipper, InsideCountsOuterBoundaryButNotHoleBoundary) {
    Polygon outer = SquarePolygon(0, 0, 10);
    PolygonList holes{SquarePolygon(4, 4, 2)};
    // The point (0, 5) lies on the outer edge and counts as inside. The next one, (4, 5), lies on
    // the hole's edge and counts as outside, just like the hole's interior.
    EXPECT_TRUE(IsInside({0, 5}, outer, &holes));
    EXPECT_FALSE(IsInside({4, 5}, outer, &holes));
    EXPECT_FALSE(IsInside({5, 5}, outer, &holes));
    EXPECT_TRUE(IsInside({2, 2}, outer, nullptr));
    EXPECT_FALSE(IsInside({20, 2}, outer, nullptr));
}

TEST(VumoClipper, RaysAndSegmentsHitAtWholePointsTruncatedTowardZero) {
    IntPoint hit;
    EXPECT_TRUE(IntersectRay({0, 5}, {1, 0}, {10, 0}, {10, 10}, hit));
    EXPECT_EQ(hit.X, 10);
    EXPECT_FALSE(IntersectRay({20, 5}, {1, 0}, {10, 0}, {10, 10}, hit));
    // The edge lies behind the ray's start, and a miss sets the point back to zero instead of
    // keeping the 10 from the call before.
    EXPECT_EQ(hit.X, 0);
    EXPECT_TRUE(IntersectSegments({0, 0}, {10, 10}, {0, 10}, {10, 0}, hit));
    EXPECT_EQ(hit.X, 5);
    EXPECT_EQ(hit.Y, 5);
    // The crossing (-9.33, 0.67) is truncated as a whole point, not as an offset from a0.
    EXPECT_TRUE(IntersectSegments({-10, 0}, {-7, 3}, {-10, 1}, {-8, 0}, hit));
    // Truncating the offset of 0.67 from a0 and then adding it would have given -10.
    EXPECT_EQ(hit.X, -9);
    EXPECT_EQ(hit.Y, 0);
    auto nearest = IntersectSegment({-5, 5}, {15, 5}, SquarePolygon(0, 0, 10));
    ASSERT_TRUE(nearest);
    // The segment crosses the square at x = 0 and x = 10, and the crossing closer to its start
    // wins. That edge runs from the last vertex, 3, back to 0.
    EXPECT_EQ(nearest->Intersection.X, 0);
    EXPECT_EQ(nearest->PolygonIndex0, 3);
    EXPECT_EQ(nearest->PolygonIndex1, 0); // wraps
    EXPECT_FALSE(IntersectSegment({20, 20}, {30, 30}, SquarePolygon(0, 0, 10)));
}

TEST(VumoClipper, MergeHolesBridgesIntoOneOutline) {
    // The ray from the hole's rightmost vertex (6, 4) hits the middle of the outer right edge.
    Polygon outer = SquarePolygon(0, 0, 10);
    Polygon hole = Reversed(SquarePolygon(4, 4, 2));
    PolygonList merged;
    MergeHoles(outer, {hole}, merged);
    ASSERT_EQ(merged.size(), 1u);
    // The bridge meets the right edge at (10, 4), which is no vertex yet. That point goes in
    // twice, for the way there and back, and the hole's first vertex is repeated: 4 + 4 + 3 = 11.
    EXPECT_EQ(merged[0].size(), 11u);

    // Through a tree built by union, holes come out as the tree says.
    auto tree = ToPolyTree({outer, hole});
    auto fromTree = MergeHoles(*tree);
    ASSERT_EQ(fromTree.size(), 1u);
    EXPECT_EQ(fromTree[0].size(), 11u);
}

TEST(VumoClipper, RayThroughAVertexBridgesToIt) {
    Polygon outer{{0, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}}; // (10, 5) lies on the ray
    // The rightmost vertex is (6, 5), so the ray runs along y = 5 and meets two outer edges at
    // once, at the end they share.
    Polygon hole = Reversed(Polygon{{4, 4}, {6, 5}, {4, 6}});
    PolygonList merged;
    MergeHolesInternal(outer, {hole}, merged);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].size(), 5u + 3u + 2u); // the vertex is not repeated
    EXPECT_EQ(std::count(merged[0].begin(), merged[0].end(), IntPoint{10, 5}), 1);
}

TEST(VumoClipper, OverlappingMeshTrianglesGiveNoPolygon) {
    Meshes::VectorMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // A triangle listed twice cancels itself out, which leaves no outline to return.
    mesh.triangles = {0, 1, 2, 0, 1, 2};
    EXPECT_FALSE(CreatePolygons(mesh));
    mesh.triangles = {0, 1, 2};
    // This matrix doubles x and y but also sets w to 2. The expected area, 0.5 * 4 = 2, holds only
    // because the result is not divided by w.
    auto one = CreatePolygon(mesh, glm::mat4(2.0f));
    ASSERT_TRUE(one);
    EXPECT_NEAR(std::fabs(WorldArea(*one)), 2.0, 1e-6);
}
