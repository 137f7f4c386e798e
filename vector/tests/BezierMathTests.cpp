// Curve arithmetic: solvers, path conversion, lengths, bounds and intersections.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TestUtil.h"
#include "vector/BezierMath.h"
#include "vector/ShapeBuilder.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

TEST(BezierMath, QuadraticRootsComeLargestFirstAndNaNWhenThereAreNone) {
    float s1, s2;
    SolveQuadratic(1, -3, 2, s1, s2);
    EXPECT_FLOAT_EQ(s1, 2);
    EXPECT_FLOAT_EQ(s2, 1);
    // x * x + 1 has a negative discriminant, and both outputs must then be NaN, so callers have to
    // test for NaN before using a root.
    SolveQuadratic(1, 0, 1, s1, s2);
    EXPECT_TRUE(std::isnan(s1) && std::isnan(s2));
    SolveQuadratic(0, 2, -4, s1, s2);
    EXPECT_TRUE(std::isnan(s2));
}

TEST(BezierMath, CubicRootsKeepTheSolverOrderAndDropOutOfRange) {
    // The order is neither ascending nor descending, so code that needs the roots along the curve
    // has to sort them.
    auto r = CubicRoots(1, -1.5, 0.66, -0.08); // roots 0.2, 0.5, 0.8
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0], 0.8, 1e-5);
    EXPECT_NEAR(r[1], 0.2, 1e-5);
    EXPECT_NEAR(r[2], 0.5, 1e-5);
    // Only roots usable as a curve parameter, from 0 to 1, are returned, which drops -1 and 2.
    auto only = CubicRoots(1, -1.5, -1.5, 1); // roots -1, 0.5, 2
    ASSERT_EQ(only.size(), 1u);
    EXPECT_NEAR(only[0], 0.5, 1e-5);
    // Without a cube term (every straight cubic) the lower-degree root is still found.
    auto linear = CubicRoots(0, 0, 2, -1);
    ASSERT_EQ(linear.size(), 1u);
    EXPECT_FLOAT_EQ(linear[0], 0.5f);
}

TEST(BezierMath, SegmentsToPathBridgesOnlyRealGaps) {
    BezierSegment a = MakeLine({0, 0}, {1, 0});
    // A gap of 0.001 gets a bridging segment, while one of 0.000001 counts as rounding noise and
    // is joined directly. A path also stores one end element after its segments, so three segments
    // make four elements.
    BezierSegment gap = MakeLine({1.001f, 0}, {2, 0});
    BezierSegment joined = MakeLine({1.000001f, 0}, {2, 0});
    EXPECT_EQ(BezierSegmentsToPath({a, gap}).size(), 4u);    // a, bridge, gap, end
    EXPECT_EQ(BezierSegmentsToPath({a, joined}).size(), 3u); // a, joined, end
    EXPECT_TRUE(BezierSegmentsToPath({}).empty());
}

TEST(BezierMath, ClosingAPathAddsTheSegmentBackToTheStart) {
    BezierPath one{{{0, 0}, {0, 0}, {0, 0}}};
    // A single element has no second point to run to, so even closing it yields no segment.
    EXPECT_TRUE(SegmentsInPath(one, true).empty());
    BezierPath two = MakePathLine({0, 0}, {1, 0});
    // One segment is the line itself and the other the way back to the start.
    EXPECT_EQ(SegmentsInPath(two, true).size(), 2u);
    BezierPath four{{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}};
    EXPECT_EQ(SegmentsLengths(four, false).size(), 3u);
    EXPECT_EQ(SegmentsLengths(four, true).size(), 4u);
    // Four elements hold segments 0 to 2, each ending at the next element's start. Index 3 would
    // need a fifth element, as the closing segment is not reachable this way.
    EXPECT_THROW(PathSegmentAtIndex(four, 3), std::out_of_range);
}

TEST(BezierMath, ALineMeasuresItsLengthEitherWayAndFarCoordinatesAreFlagged) {
    BezierSegment line = MakeLine({0, 0}, {3, 4});
    EXPECT_NEAR(SegmentLength(line, 0.001f), 5.0f, 1e-4);
    EXPECT_NEAR(SegmentLengthIterative(line, 10), 5.0f, 1e-4);
    EXPECT_TRUE(HasLargeCoordinates(MakeLine({20000, 0}, {20001, 0})));
    EXPECT_FALSE(HasLargeCoordinates(MakeLine({-20000, 0}, {-20001, 0})));
}

TEST(BezierMath, QuarterCircleLengthIsAccurate) {
    BezierPath arc = MakeArc({0, 0}, 0, 1.5707964f, 10);
    float len = SegmentsLength(arc, false, 0.001f);
    EXPECT_NEAR(len, 15.708f, 0.01f); // quarter of 2*pi*10 (the cubic is within 0.03%)
}

TEST(BezierMath, BoundsIgnoreClosingCubicButCatchQuadraticBulge) {
    // A quadratic-shaped cubic bulging to y = 5.
    BezierSegment q = QuadraticToCubic({0, 0}, {5, 10}, {10, 0});
    glm::vec2 mn, mx;
    Bounds(q, mn, mx);
    // The quadratic control at y = 10 pulls the curve only halfway: at t = 0.5 its height is 2 *
    // 0.25 * 10 = 5.
    EXPECT_NEAR(mx.y, 5.0f, 1e-4);
    EXPECT_NEAR(mn.y, 0.0f, 1e-6);

    Shape circle;
    MakeCircleShape(circle, {0, 0}, 10);
    Rect r = Bounds(circle.Contours()[0].Segments);
    EXPECT_NEAR(r.width, 20, 1e-3); // three of four quarters already span the box
    // An empty point list gives the zero rect instead of inverted or infinite limits.
    EXPECT_EQ(Bounds(std::vector<glm::vec2>{}), Rect::zero());
}

TEST(BezierMath, TightBoundsFollowTheCurveWhileQuickOnesTakeTheControls) {
    auto root = std::make_shared<SceneNode>();
    auto shape = std::make_shared<Shape>();
    BezierContour c;
    c.Segments = BezierSegmentToPath({{10, 10}, {10, 30}, {30, 30}, {30, 10}});
    shape->Contours().push_back(c);
    root->Shapes().push_back(shape);
    Rect tight = SceneNodeBounds(root);
    Rect approx = ApproximateSceneNodeBounds(root);
    // At t = 0.5 the height is (10 + 3 * 30 + 3 * 30 + 10) / 8 = 25, below the control points at
    // 30 that the quick bounds report.
    EXPECT_NEAR(tight.yMax(), 25.0f, 1e-3);
    EXPECT_EQ(approx.yMax(), 30.0f);
    EXPECT_EQ(approx.xMin(), 0.0f); // the end element's (0, 0) controls count
}

TEST(BezierMath, LinesMeetWhereTheyCrossAndParallelsNever) {
    glm::vec2 p = IntersectLines({0, 0}, {2, 2}, {0, 2}, {2, 0});
    EXPECT_VEC2_NEAR(p, 1, 1, 1e-6);
    // Infinity in x is the sign for no intersection, so callers must check it before using the
    // point.
    EXPECT_TRUE(std::isinf(IntersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1}).x));
    EXPECT_VEC2_NEAR(IntersectLineSegments({0, 0}, {2, 2}, {0, 2}, {2, 0}), 1, 1, 1e-6);
    // The infinite lines do cross, at (1.5, 1.5), but that lies past the end of the first segment
    // and before the start of the second.
    EXPECT_TRUE(std::isinf(IntersectLineSegments({0, 0}, {1, 1}, {3, 0}, {4, -1}).x));
    EXPECT_TRUE(PointOnTheLeftOfLine({0, 0}, {1, 0}, {0.5f, -1})); // left in y-down screen terms
    EXPECT_FALSE(PointOnTheLeftOfLine({0, 0}, {1, 0}, {0.5f, 1}));
    auto hits = FindBezierLineIntersections(MakeLine({0, -1}, {0, 1}), {-1, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 1u);
    // The hits are parameters on the curve, not points: going from y = -1 to 1, the line y = 0 is
    // met halfway, at 0.5.
    EXPECT_NEAR(hits[0], 0.5f, 1e-5);
}

TEST(BezierMath, SplittingJoinsAtTheCurvePointAndDegenerateStartsKeepATangent) {
    BezierSegment s{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    BezierSegment a, b;
    SplitSegment(s, 0.5f, a, b);
    // Exact equality is intended. The point is (5, 7.5), which floats hold without rounding, and
    // both halves must share it so that no gap opens between them.
    EXPECT_EQ(a.P3, Eval(s, 0.5f));
    EXPECT_EQ(b.P0, a.P3);
    EXPECT_VEC2_NEAR(EvalTangent(s, 0), 0, 1, 1e-6);
    // The normal is the tangent (x, y) turned to (-y, x), so (0, 1) becomes (-1, 0).
    EXPECT_VEC2_NEAR(EvalNormal(s, 0), -1, 0, 1e-6);
    // A degenerate start falls back to a finite difference.
    BezierSegment cusp{{0, 0}, {0, 0}, {10, 0}, {10, 0}};
    // The first two points coincide, so the derivative at 0 is the zero vector and cannot be
    // normalised into a direction.
    EXPECT_VEC2_NEAR(EvalTangent(cusp, 0), 1, 0, 1e-5);
}
