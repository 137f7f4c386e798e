// Rectangles, ellipses, circles, arcs and SVG elliptical arcs as contours.
#include <gtest/gtest.h>

#include <cmath>

#include "TestUtil.h"
#include "vector/BezierMath.h"
#include "vector/ShapeBuilder.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

// Checks where contours start, which way they run and where their controls lie, for rectangles,
// circles, arcs and SVG ellipse arcs. Y grows downwards, so the larger y is the bottom. Closed
// contours hold one entry per curve, while open paths carry an extra final entry with the end
// point, which is why their ends are read from back().
TEST(ShapeBuilder, PlainRectangleStartsBottomLeftWithThirdsControls) {
    Shape s;
    MakeRectangleShape(s, Rect(10, 20, 100, 50));
    ASSERT_EQ(s.Contours().size(), 1u);
    const auto& seg = s.Contours()[0].Segments;
    ASSERT_EQ(seg.size(), 4u);
    EXPECT_EQ(seg[0].P0, glm::vec2(10, 70));
    EXPECT_EQ(seg[1].P0, glm::vec2(10, 20));
    EXPECT_EQ(seg[2].P0, glm::vec2(110, 20));
    EXPECT_EQ(seg[3].P0, glm::vec2(110, 70));
    // Controls sit a third of the way along an edge: from y = 20 to 70 the first is at 36.67.
    EXPECT_VEC2_NEAR(seg[2].P1, 110, 20 + 50.0f / 3, 1e-4);
    EXPECT_TRUE(s.Contours()[0].Closed);
    EXPECT_TRUE(s.IsConvex());
}

TEST(ShapeBuilder, OversizedRadiiClampToTheInscribedEllipse) {
    // Radii are cut to half the sides, 50 and 25. Neighbouring arcs then meet at the edge
    // midpoints and the straight edges between them vanish.
    BezierContour c = BuildRectangleContour(Rect(0, 0, 100, 50), {80, 80}, {80, 80}, {80, 80}, {80, 80});
    ASSERT_EQ(c.Segments.size(), 4u); // four corner arcs, no edges
    EXPECT_VEC2_NEAR(c.Segments[0].P0, 0, 25, 1e-4);
    EXPECT_VEC2_NEAR(c.Segments[1].P0, 50, 0, 1e-4);
    EXPECT_VEC2_NEAR(c.Segments[2].P0, 100, 25, 1e-4);
    EXPECT_VEC2_NEAR(c.Segments[3].P0, 50, 50, 1e-4);
}

TEST(ShapeBuilder, CircleQuartersRunLeftTopRightBottom) {
    Shape s;
    MakeCircleShape(s, {0, 0}, 10);
    const auto& seg = s.Contours()[0].Segments;
    ASSERT_EQ(seg.size(), 4u);
    EXPECT_VEC2_NEAR(seg[0].P0, -10, 0, 1e-4);
    EXPECT_VEC2_NEAR(seg[1].P0, 0, -10, 1e-4);
    EXPECT_VEC2_NEAR(seg[2].P0, 10, 0, 1e-4);
    EXPECT_VEC2_NEAR(seg[3].P0, 0, 10, 1e-4);
}

TEST(ShapeBuilder, ArcsFollowSweepSign) {
    BezierPath half = MakeArc({0, 0}, 0, 3.1415927f, 1);
    // A half turn is split into two quarter curves joined at (0,1); a positive sweep heads towards
    // +y.
    ASSERT_EQ(SegmentsInPath(half, false).size(), 2u);
    EXPECT_VEC2_NEAR(half.front().P0, 1, 0, 1e-5);
    EXPECT_VEC2_NEAR(half[1].P0, 0, 1, 1e-4);
    EXPECT_VEC2_NEAR(half.back().P0, -1, 0, 1e-4);
    BezierPath back = MakeArc({0, 0}, 0, -1.5707964f, 1);
    EXPECT_VEC2_NEAR(back.front().P0, 1, 0, 1e-5);
    EXPECT_VEC2_NEAR(back.back().P0, 0, -1, 1e-4);
    EXPECT_TRUE(MakeArc({0, 0}, 0, 6.2831855f, 1).empty()); // a full sweep is no circle
}

TEST(ShapeBuilder, EllipseCentreConversionOfSvgArcs) {
    struct Case {
        bool fa, fs;
        float sweep;
    };
    // A chord of 2 with radius 1 is a diameter, so both cases share the centre (1,0) and the
    // second flag decides the sign of the sweep.
    const Case cases[] = {{false, false, -3.1415927f}, {false, true, 3.1415927f}};
    for (const auto& c : cases) {
        glm::vec2 centre;
        float theta1, sweep, rx, ry;
        ComputeEllipseParameters({0, 0}, {2, 0}, 0, 1, 1, c.fa, c.fs, centre, theta1, sweep, rx, ry);
        EXPECT_VEC2_NEAR(centre, 1, 0, 1e-5);
        EXPECT_NEAR(sweep, c.sweep, 1e-5);
        // The start (0,0) lies left of the centre, which is the angle pi.
        EXPECT_NEAR(theta1, 3.1415927f, 1e-5);
    }
}

TEST(ShapeBuilder, SmallRadiiGrowToReachBothEnds) {
    glm::vec2 centre;
    float theta1, sweep, rx, ry;
    // Ends 10 apart cannot be joined with radius 1, so both radii are scaled up to 5, the smallest
    // that reaches.
    ComputeEllipseParameters({0, 0}, {10, 0}, 0, 1, 1, false, true, centre, theta1, sweep, rx, ry);
    EXPECT_NEAR(rx, 5, 1e-4);
    EXPECT_NEAR(ry, 5, 1e-4);
    BezierPath p = BuildEllipsePath({0, 0}, {10, 0}, 0, 1, 1, false, true);
    EXPECT_VEC2_NEAR(p.back().P0, 10, 0, 1e-3);
    // With sweep set the arc runs through the positive-angle side (y-down: up on screen is -y).
    EXPECT_NEAR(Eval(SegmentsInPath(p, false)[0], 1).y, -5, 1e-2);
    // Equal end points leave no arc to draw, and the result is an empty path.
    EXPECT_TRUE(BuildEllipsePath({1, 1}, {1, 1}, 0, 1, 1, false, false).empty());
}
