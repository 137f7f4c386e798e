// Stroke strips: caps, corners, dashes and closing of closed outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <stdexcept>

#include "TestUtil.h"
#include "vector/BezierMath.h"
#include "vector/SceneTessellator.h"
#include "vector/StrokeTessellator.h"
#include "vector/VectorClip.h"
#include "vector/VectorLog.h"
#include "vector/internal/MathUtil.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {

constexpr float kNoLimit = 3.4028235e38f;

BezierContour Polyline(std::vector<glm::vec2> pts, bool closed) {
    std::vector<BezierSegment> lines;
    for (size_t i = 0; i + 1 < pts.size(); ++i) lines.push_back(MakeLine(pts[i], pts[i + 1]));
    BezierContour c;
    c.Segments = BezierSegmentsToPath(lines);
    if (closed) { // the last element's controls lead straight back to the start
        glm::vec2 last = c.Segments.back().P0, first = c.Segments.front().P0;
        c.Segments.back().P1 = last + (first - last) / 3.0f;
        c.Segments.back().P2 = last + 2.0f * (first - last) / 3.0f;
    }
    c.Closed = closed;
    return c;
}

PathProperties Props(float halfThickness, PathEnding ends, PathCorner corners, float limit = 4,
                     std::vector<float> pattern = {}) {
    PathProperties p;
    p.Stroke = std::make_shared<Stroke>();
    p.Stroke->SetColor(Color(1, 1, 1, 1));
    p.Stroke->SetHalfThickness(halfThickness);
    p.Stroke->SetTippedCornerLimit(limit);
    p.Stroke->SetPattern(std::move(pattern));
    p.Head = p.Tail = ends;
    p.Corners = corners;
    return p;
}

// The content build's options.
TessellationOptions ContentOptions() {
    TessellationOptions o;
    o.SetStepDistance(100);
    o.SetMaxCordDeviation(0.5f);
    o.SetMaxTanAngleDeviation(0.1f);
    o.SetSamplingStepSize(0.01f);
    return o;
}

TessellationOptions StepOptions(float stepDistance) {
    TessellationOptions o;
    o.SetStepDistance(stepDistance);
    o.SetMaxCordDeviation(kNoLimit);
    o.SetMaxTanAngleDeviation(1.5707964f);
    o.SetSamplingStepSize(0.01f);
    return o;
}

struct Strip {
    std::vector<glm::vec2> v;
    std::vector<int> i;
    double UnionArea() const {
        std::vector<glm::vec2> vv = v;
        std::vector<int> ii = i;
        AdjustWinding(vv, ii, WindingDir::CCW);
        Geometry g(vv, ii, Geometry::TriangleUnion::NonZero);
        return g.IsValid() ? vectortest::TriangleArea(g) : 0.0;
    }
};

Strip TessellateStroke(const BezierContour& c, const PathProperties& p, const TessellationOptions& o) {
    Strip s;
    TessellatePath(c, p, o, s.v, s.i);
    return s;
}

} // namespace

TEST(StrokeTessellator, StraightChoppedLineIsOneQuadPerStep) {
    Strip s = TessellateStroke(Polyline({{0, 0}, {10, 0}}, false), Props(1, PathEnding::Chop, PathCorner::Tipped),
                               StepOptions(1));
    size_t quads = s.i.size() / 6;
    EXPECT_EQ(s.i.size() % 6, 0u);
    EXPECT_GE(quads, 10u);
    EXPECT_LE(quads, 11u);
    EXPECT_EQ(s.v.size(), 2 * (quads + 1)); // no extra vertices at the ends
    EXPECT_NEAR(s.UnionArea(), 20.0, 1e-3);
}

TEST(StrokeTessellator, MitreLimitTurnsRightAnglesIntoBevels) {
    struct Case {
        PathCorner corner;
        float limit;
        double area;
    };
    const Case cases[] = {
        {PathCorner::Tipped, 4.0f, 40.0}, // 1/sin(45) = 1.414 stays under the limit
        {PathCorner::Tipped, 1.2f, 39.5}, // over the limit: bevelled
        {PathCorner::Tipped, 0.5f, 40.0}, // a limit below 1 keeps every mitre
        {PathCorner::Beveled, 4.0f, 39.5},
        {PathCorner::Round, 4.0f, 39.0 + 0.75}, // three arc steps: 1.5 * sin(30 degrees)
    };
    for (const auto& c : cases) {
        Strip s = TessellateStroke(Polyline({{0, 0}, {10, 0}, {10, 10}}, false),
                                   Props(1, PathEnding::Chop, c.corner, c.limit), StepOptions(1));
        EXPECT_NEAR(s.UnionArea(), c.area, 0.02) << int(c.corner) << " limit " << c.limit;
    }
}

TEST(StrokeTessellator, ForeseenCornerKnowsItsSides) {
    auto right = ForeseeJoining(MakeLine({0, 0}, {10, 0}), MakeLine({10, 0}, {10, 10}), 1, 10);
    ASSERT_TRUE(right);
    EXPECT_FALSE(right->RoundPosThickness); // a left turn (y-up): the negative side is outside
    EXPECT_VEC2_NEAR(right->NegThicknessClosingPoint, 11, -1, 1e-4);
    EXPECT_VEC2_NEAR(right->InnerCornerVertex, 9, 1, 1e-3);
    EXPECT_NEAR(right->InnerCornerDistToEnd, 9, 1e-2);
    EXPECT_NEAR(right->InnerCornerDistFromStart, 1, 1e-2);
    EXPECT_FALSE(ForeseeJoining(MakeLine({0, 0}, {10, 0}), MakeLine({10, 0}, {0, 0}), 1, 10));  // hairpin
    EXPECT_FALSE(ForeseeJoining(MakeLine({0, 0}, {10, 0}), MakeLine({10, 0}, {20, 0}), 1, 10)); // straight on
}

TEST(StrokeTessellator, HairpinAddsNoCornerGeometry) {
    // A mitre or bevel at the reversal would reach past x = 10; plain pairs stay within it.
    Strip hairpin = TessellateStroke(Polyline({{0, 0}, {10, 0}, {0, 0}}, false),
                                     Props(1, PathEnding::Chop, PathCorner::Tipped), StepOptions(1));
    ASSERT_FALSE(hairpin.v.empty());
    for (auto v : hairpin.v) {
        EXPECT_LE(v.x, 10.0f + 1e-4f);
        EXPECT_LE(std::fabs(v.y), 1.0f + 1e-4f);
    }
}

TEST(StrokeTessellator, RoundCapsSampleTheirArc) {
    EXPECT_EQ(CalculateArcSteps(1, 0, 3.1415927f, StepOptions(1)), 3);
    auto chop = TessellateStroke(Polyline({{0, 0}, {10, 0}}, false), Props(1, PathEnding::Chop, PathCorner::Tipped),
                                 StepOptions(1));
    auto round = TessellateStroke(Polyline({{0, 0}, {10, 0}}, false), Props(1, PathEnding::Round, PathCorner::Tipped),
                                  StepOptions(1));
    EXPECT_EQ(round.v.size(), chop.v.size() + 4); // two arc points at each end
    TessellationOptions fine = vectortest::FineOptions();
    auto smooth =
        TessellateStroke(Polyline({{0, 0}, {10, 0}}, false), Props(1, PathEnding::Round, PathCorner::Tipped), fine);
    EXPECT_NEAR(smooth.UnionArea(), 20 + 3.14159265, 0.03);
    auto square = TessellateStroke(Polyline({{0, 0}, {10, 0}}, false), Props(1, PathEnding::Square, PathCorner::Tipped),
                                   StepOptions(1));
    EXPECT_NEAR(square.UnionArea(), 24.0, 1e-3);
}

TEST(StrokeTessellator, HugeRoundEndsAndCornersTakeAtMost256Steps) {
    // Art's widest strokes keep their fine arcs; a stroke 90000 units wide with round ends and
    // corners on four points (once thousands of crossing fan triangles, seconds to unite) stays small.
    const TessellationOptions o = ContentOptions();
    EXPECT_EQ(CalculateArcSteps(20, 0, 3.1415927f, o), 16);
    EXPECT_EQ(CalculateArcSteps(45000, 0, 3.1415927f, o), 256);
    EXPECT_EQ(CalculateArcSteps(45000, 0, 6.2831855f, o), 256);
    Strip s = TessellateStroke(Polyline({{0, 0}, {10, 0}, {0, 5}, {10, 5}}, false),
                               Props(45000, PathEnding::Round, PathCorner::Round), o);
    EXPECT_LE(s.i.size() / 3, 4u * 256u + 16u);
    EXPECT_GT(s.UnionArea(), 3.14159 * 45000.0 * 45000.0 * 0.999);
}

TEST(StrokeTessellator, ClosedOutlineHasNoCapsAndClosesOnItsFirstPair) {
    Strip s = TessellateStroke(Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
                               Props(1, PathEnding::Round, PathCorner::Tipped), StepOptions(1));
    ASSERT_GE(s.i.size(), 12u);
    const int n = static_cast<int>(s.v.size());
    // The last quad joins the last pair of vertices to the first, wound like the rest of the ring.
    const size_t triangles = s.i.size() / 3;
    std::set<int> closing(s.i.end() - 6, s.i.end());
    EXPECT_EQ(closing, (std::set<int>{0, 1, n - 2, n - 1}));
    const bool ccw = vectortest::SignedArea(s.v, s.i) > 0;
    for (size_t k : {triangles - 2, triangles - 1}) {
        const double area = vectortest::TriangleSignedArea(s.v, s.i, k);
        if (std::fabs(area) > 1e-9) {
            EXPECT_EQ(area > 0, ccw) << k;
        }
    }
    EXPECT_NEAR(s.UnionArea(), 12.0 * 12.0 - 8.0 * 8.0, 1e-2);
}

TEST(StrokeTessellator, ThickClosedOutlinesKeepEveryInnerCorner) {
    // Rounding at larger coordinates once lost the inner corner where the outline starts.
    Shape rect;
    MakeRectangleShape(rect, Rect(30, 30, 80, 100));
    const Strip s =
        TessellateStroke(rect.Contours()[0], Props(15, PathEnding::Chop, PathCorner::Tipped), StepOptions(100));
    EXPECT_NEAR(s.UnionArea(), 110.0 * 130.0 - 50.0 * 70.0, 0.5);
    for (auto v : s.v) EXPECT_FALSE(v.x > 30.1f && v.x < 44.9f && v.y > 30.1f && v.y < 129.9f) << v.x << ", " << v.y;
}

TEST(StrokeTessellator, DashesMakeSeparatelyCappedPieces) {
    auto chopped = TessellateStroke(Polyline({{0, 0}, {10, 0}}, false),
                                    Props(1, PathEnding::Chop, PathCorner::Tipped, 4, {2, 1}), StepOptions(1));
    EXPECT_NEAR(chopped.UnionArea(), 2.0 * (2 + 2 + 2 + 1), 1e-2); // dashes at 0, 3, 6 and 9
    auto squared = TessellateStroke(Polyline({{0, 0}, {10, 0}}, false),
                                    Props(0.25f, PathEnding::Square, PathCorner::Tipped, 4, {2, 1}), StepOptions(1));
    EXPECT_NEAR(squared.UnionArea(), 0.5 * (2.5 + 2.5 + 2.5 + 1.5), 1e-2); // each piece grows by h at both ends
}

TEST(StrokeTessellator, StrokesCutIntoTooManyDashesAreDrawnSolid) {
    // Pattern [2, 1] lays a dash every 3 units: a bound's worth of dashes still dashes, one more
    // draws the stroke solid with a warning, and so does a short polyline with one point thousands
    // of units away (cut into thousands of round-capped dashes, its union once took seconds).
    const int bound = static_cast<int>(internal::kMaxDashesPerContour);
    const float atBound = 3.0f * static_cast<float>(bound) - 1.5f;
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        size_t pieces;
        size_t slack; // dash positions drift a little along a long line, so the last two may meet
    };
    const Case cases[] = {
        {"ordinary", {{2, 38}, {10, 30}, {18, 36}, {26, 28}}, 11, 0},
        {"at the bound", {{0, 0}, {atBound, 0}}, static_cast<size_t>(bound), 1},
        {"past the bound", {{0, 0}, {atBound + 3, 0}}, 1, 0},
        {"stray point", {{2, 38}, {10, 30}, {10348, 36}, {26, 28}}, 1, 0},
    };
    const TessellationOptions contentOptions = ContentOptions();
    int warnings = 0;
    auto previous = VectorLog::SetHandler([&](LogLevel, const std::string&) { ++warnings; });
    for (const auto& c : cases) {
        warnings = 0;
        Strip s = TessellateStroke(Polyline(c.points, false),
                                   Props(0.25f, PathEnding::Round, PathCorner::Round, 4, {2, 1}), contentOptions);
        AdjustWinding(s.v, s.i, WindingDir::CCW);
        ASSERT_LT(s.i.size() / 3, VectorClip::kMaxUnionTriangles) << c.name;
        Geometry g(s.v, s.i, Geometry::TriangleUnion::NonZero);
        ASSERT_TRUE(g.IsValid()) << c.name;
        size_t outlines = 0;
        for (const auto& polygon : *g.PolygonList()) outlines += ClipperLib::Orientation(polygon) ? 1 : 0;
        EXPECT_LE(outlines, c.pieces) << c.name;
        EXPECT_GE(outlines + c.slack, c.pieces) << c.name;
        EXPECT_EQ(warnings, c.pieces == 1 ? 1 : 0) << c.name;
    }
    VectorLog::SetHandler(previous);
}

TEST(StrokeTessellator, ClosedDashAfterALeadingGapIsCappedNotJoined) {
    // Pattern [6, 5] from offset 7: the outline starts in a gap but ends inside a dash. Joining
    // that last dash to the first vertices (which sit 4 units along) would span the gap.
    auto props = Props(1, PathEnding::Chop, PathCorner::Beveled, 4, {6, 5});
    props.Stroke->SetPatternOffset(7);
    Strip s = TessellateStroke(Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true), props, StepOptions(1));
    ASSERT_FALSE(s.i.empty());
    float longest = 0;
    for (size_t k = 0; k + 2 < s.i.size(); k += 3)
        for (int e = 0; e < 3; ++e)
            longest = std::max(longest, glm::length(s.v[s.i[k + e]] - s.v[s.i[k + (e + 1) % 3]]));
    EXPECT_LT(longest, 3.5f);
}

TEST(StrokeTessellator, SelfCrossingStrokeKeepsItsCrossing) {
    // A bow tie crosses itself; the stroke geometry must still cover the crossing.
    Shape shape;
    shape.Contours().push_back(Polyline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false));
    shape.SetPathProps(Props(0.5f, PathEnding::Chop, PathCorner::Beveled));
    GeometryList geoms;
    TessellateShape(shape, geoms, StepOptions(1), false, GeometryUsageFlags::All);
    ASSERT_EQ(geoms.size(), 1u);
    bool covered = false;
    for (const auto& poly : *geoms[0]->PolygonList())
        covered |= ClipperLib::PointInPolygon({500000, 500000}, poly) != 0;
    EXPECT_TRUE(covered);
}

TEST(StrokeTessellator, StepDistanceTooSmallIsRefused) {
    TessellationOptions o = StepOptions(0);
    std::vector<glm::vec2> v;
    std::vector<int> i;
    try {
        TessellatePath(Polyline({{0, 0}, {1, 0}}, false), Props(1, PathEnding::Chop, PathCorner::Tipped), o, v, i);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "stepDistance too small");
    }
}

TEST(StrokeTessellator, PointWithinSegmentAllowsEpsilon) {
    EXPECT_TRUE(PointOnLineIsWithinSegment({0, 0}, {1, 0}, {1.0000005f, 0}));
    EXPECT_TRUE(PointOnLineIsWithinSegment({0, 0}, {1, 0}, {-0.0000005f, 0}));
    EXPECT_FALSE(PointOnLineIsWithinSegment({0, 0}, {1, 0}, {1.0001f, 0}));
}

TEST(StrokeTessellator, ARectAndItsBorderAreCoveredOnceWithOneWinding) {
    std::vector<glm::vec2> v;
    std::vector<int> i;
    // Every triangle of either shape winds the same way, and together they cover the shape once.
    auto expectOneWinding = [](const std::vector<glm::vec2>& v, const std::vector<int>& i) {
        const bool ccw = vectortest::TriangleSignedArea(v, i, 0) > 0;
        for (size_t k = 0; k < i.size() / 3; ++k) EXPECT_EQ(vectortest::TriangleSignedArea(v, i, k) > 0, ccw) << k;
    };
    TessellateRect(Rect(0, 0, 2, 1), v, i);
    EXPECT_EQ(v.size(), 4u);
    ASSERT_EQ(i.size(), 6u);
    expectOneWinding(v, i);
    EXPECT_NEAR(std::fabs(vectortest::SignedArea(v, i)), 2.0, 1e-6);
    TessellateRectBorder(Rect(0, 0, 10, 10), 1, v, i);
    EXPECT_EQ(v.size(), 16u);
    ASSERT_EQ(i.size(), 24u);
    expectOneWinding(v, i);
    AdjustWinding(v, i, WindingDir::CCW);
    EXPECT_GT(vectortest::TriangleSignedArea(v, i, 0), 0);
    EXPECT_NEAR(std::fabs(vectortest::SignedArea(v, i)), 12 * 12 - 8 * 8, 1e-4);
}
