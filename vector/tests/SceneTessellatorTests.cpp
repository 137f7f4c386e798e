// Scene tessellation: fills, strokes, hidden names, opacity, clipping and fill rules.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "TestUtil.h"
#include "vector/BezierMath.h"
#include "vector/SceneTessellator.h"
#include "vector/ShapeBuilder.h"
#include "vector/VectorClip.h"
#include "vector/VectorLog.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {

// Builds small scene trees, tessellates them and checks the pieces that come out by count, order,
// colour and area. Area is summed over triangles, so the checks hold however a shape is split. The
// helpers wrap a shape in a node and run the tree with fine options. Indexed checks rely on the
// output order: a node's own shapes come before its children's, and a fill before its stroke. Clip
// depth and the log handler are shared state and must be back to normal when a test ends.
std::shared_ptr<Shape> RectShape(float x, float y, float w, float h, std::shared_ptr<IFill> fill) {
    auto s = std::make_shared<Shape>();
    MakeRectangleShape(*s, Rect(x, y, w, h));
    s->SetFill(std::move(fill));
    return s;
}

std::shared_ptr<SceneNode> NodeWith(std::shared_ptr<Shape> shape) {
    auto n = std::make_shared<SceneNode>();
    n->Shapes().push_back(std::move(shape));
    return n;
}

std::shared_ptr<Stroke> SolidStroke(Color c, float halfThickness) {
    auto s = std::make_shared<Stroke>();
    s->SetColor(c);
    // The value is the reach to each side of the outline, so a stroke is twice as wide as this
    // number.
    s->SetHalfThickness(halfThickness);
    // The area checks count full square outer corners, so the joins have to stay pointed under
    // this limit.
    s->SetTippedCornerLimit(4);
    return s;
}

GeometryList TessellateFine(const std::shared_ptr<SceneNode>& root, const NodeOpacityMap* map = nullptr) {
    Scene scene;
    scene.SetRoot(root);
    return TessellateScene(scene, vectortest::FineOptions(), map);
}

} // namespace

TEST(SceneTessellator, HiddenNamesIgnoreCase) {
    struct Case {
        const char* name;
        bool hidden;
    };
    // The word has to follow a tilde or its escaped form _X7E_; "hidden" alone or a shortened word
    // does not count.
    const Case cases[] = {
        {"Outline~Hidden", true}, {"LAYER_X7E_HIDDEN", true}, {"hidden", false}, {"", false}, {"x~hide", false}};
    for (const auto& c : cases) EXPECT_EQ(IsSpecialHiddenName(c.name), c.hidden) << c.name;
}

TEST(SceneTessellator, HiddenNodesCountForBoundsButAreNotDrawn) {
    auto root = std::make_shared<SceneNode>();
    auto hidden = NodeWith(RectShape(0, 0, 1, 1, vectortest::Solid(1, 0, 0)));
    // The name is set on the parent alone, yet the child's piece is expected to be hidden as well.
    hidden->SetDataName("Outline~Hidden");
    auto child = NodeWith(RectShape(2, 0, 1, 1, vectortest::Solid(0, 1, 0)));
    hidden->Children().push_back(child);
    auto shown = NodeWith(RectShape(4, 0, 1, 1, vectortest::Solid(0, 0, 1)));
    root->Children() = {hidden, shown};
    auto geoms = TessellateFine(root);
    ASSERT_EQ(geoms.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_FALSE(geoms[i]->IsVisibleMesh());
        EXPECT_TRUE(geoms[i]->IsUsedForBounds());
    }
    EXPECT_TRUE(geoms[2]->IsVisibleMesh());
}

TEST(SceneTessellator, OpacitiesMultiplyDownTheTree) {
    auto root = std::make_shared<SceneNode>();
    // Side by side, so that no piece of a translucent layer hides another.
    auto parent = NodeWith(RectShape(0, 0, 1, 1, vectortest::Solid(1, 0, 0)));
    auto child = NodeWith(RectShape(2, 0, 1, 1, vectortest::Solid(1, 0, 0)));
    auto plain = NodeWith(RectShape(4, 0, 1, 1, vectortest::Solid(1, 0, 0)));
    parent->Children() = {child, plain};
    root->Children() = {parent};
    // Entries are keyed by node address. The root's 0.1 has no effect, otherwise the parent would
    // come out at 0.05; the child gets 0.5 * 0.5 = 0.25.
    NodeOpacityMap map{{parent.get(), 0.5f}, {child.get(), 0.5f}, {root.get(), 0.1f}};
    auto geoms = TessellateFine(root, &map);
    ASSERT_EQ(geoms.size(), 3u);
    EXPECT_FLOAT_EQ(geoms[0]->Color.a, 0.5f);
    EXPECT_FLOAT_EQ(geoms[1]->Color.a, 0.25f);
    EXPECT_FLOAT_EQ(geoms[2]->Color.a, 0.5f); // not in the map: keeps its parent's
}

TEST(SceneTessellator, TranslucentNodesAreOneLayer) {
    // Two overlapping squares and a stroked one in a node at half opacity: what the upper pieces
    // cover of the lower ones is gone, so nothing shows through twice.
    auto group = std::make_shared<SceneNode>();
    auto lower = NodeWith(RectShape(0, 0, 4, 4, vectortest::Solid(1, 0, 0)));
    auto upper = NodeWith(RectShape(2, 2, 4, 4, vectortest::Solid(0, 0, 1)));
    auto stroked = RectShape(10, 0, 4, 4, vectortest::Solid(0, 1, 0));
    stroked->PathProps().Stroke = SolidStroke(Color(0, 0, 0, 1), 1);
    group->Children() = {lower, upper, NodeWith(stroked)};
    auto root = std::make_shared<SceneNode>();
    root->Children() = {group};
    NodeOpacityMap map{{group.get(), 0.5f}};
    auto geoms = TessellateFine(root, &map);
    // Areas are summed per colour because cutting may split a shape into several pieces. The
    // stroke is the one colour with no channel at 1, so it takes the final branch.
    double red = 0, blue = 0, green = 0, black = 0;
    for (const auto& g : geoms) {
        EXPECT_FLOAT_EQ(g->Color.a, 0.5f);
        const double area = vectortest::TriangleArea(*g);
        (g->Color.r == 1 ? red : g->Color.b == 1 ? blue : g->Color.g == 1 ? green : black) += area;
    }
    // The squares overlap from 2 to 4 on both axes, an area of 4.
    EXPECT_NEAR(red, 16.0 - 4.0, 1e-3) << "the lower square loses the corner the upper one covers";
    EXPECT_NEAR(blue, 16.0, 1e-3);
    EXPECT_NEAR(green, 2.0 * 2.0, 1e-3) << "the fill ends where its stroke begins";
    // The stroke reaches 1 unit to each side of the 4 by 4 outline, so it lies between a 6 by 6
    // and a 2 by 2 square.
    EXPECT_NEAR(black, 6.0 * 6.0 - 2.0 * 2.0, 1e-3);
}

TEST(SceneTessellator, FillOpacityAppliesButSolidStrokeOpacityDoesNot) {
    auto fill = vectortest::Solid(1, 0, 0, 1);
    fill->SetOpacity(0.5f);
    auto shape = RectShape(0, 0, 10, 10, fill);
    auto stroke = SolidStroke(Color(0, 0, 1, 0.8f), 1);
    stroke->Fill()->SetOpacity(0.5f);
    shape->PathProps().Stroke = stroke;
    auto geoms = TessellateFine(NodeWith(shape));
    ASSERT_EQ(geoms.size(), 2u);
    EXPECT_FLOAT_EQ(geoms[0]->Color.a, 0.5f);
    // If the stroke fill's opacity counted, this would be 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(geoms[1]->Color.a, 0.8f);
    // A solid stroke carries its colour in Color alone and has no fill attached.
    EXPECT_EQ(geoms[1]->Fill, nullptr);
}

TEST(SceneTessellator, StrokesNeedMoreThanEpsilonThickness) {
    // One value sits at the cut-off and yields no geometry; the other is thin but still drawn.
    for (float h : {0.000001f, 0.01f}) {
        auto shape = RectShape(0, 0, 10, 10, nullptr);
        shape->PathProps().Stroke = SolidStroke(Color(0, 0, 0, 1), h);
        EXPECT_EQ(TessellateFine(NodeWith(shape)).size(), h > 0.000001f ? 1u : 0u) << h;
    }
}

TEST(SceneTessellator, PatternFillGivesOnlyTheStroke) {
    auto shape = RectShape(0, 0, 10, 10, std::make_shared<PatternFill>());
    shape->PathProps().Stroke = SolidStroke(Color(0, 0, 0, 1), 1);
    auto geoms = TessellateFine(NodeWith(shape));
    // The pattern fill adds no entry of its own, so index 0 is the stroke here, not the fill.
    ASSERT_EQ(geoms.size(), 1u);
    // Reaching 1 unit either side of a 10 by 10 outline gives a 12 by 12 square with an 8 by 8
    // hole.
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), 12 * 12 - 8 * 8, 0.05);
}

TEST(SceneTessellator, SingleElementContourDrawsNothing) {
    auto shape = std::make_shared<Shape>();
    // One entry is a lone point even when marked closed, so neither the fill nor the stroke has an
    // edge to follow.
    shape->Contours().push_back(BezierContour{{{{0, 0}, {1, 1}, {2, 2}}}, true});
    shape->SetFill(vectortest::Solid(1, 1, 1));
    shape->PathProps().Stroke = SolidStroke(Color(0, 0, 0, 1), 1);
    EXPECT_TRUE(TessellateFine(NodeWith(shape)).empty());
}

TEST(SceneTessellator, ConvexFanAndTessellatorAgreeOnArea) {
    for (bool convex : {true, false}) {
        auto shape = std::make_shared<Shape>();
        MakeCircleShape(*shape, {5, 5}, 10);
        // Set after the circle is built so that both values are tried on the same outline.
        shape->SetIsConvex(convex);
        shape->SetFill(vectortest::Solid(1, 1, 1));
        auto geoms = TessellateFine(NodeWith(shape));
        ASSERT_EQ(geoms.size(), 1u);
        // The true area is pi * 100. Straight chords lose a little of it, hence the wide
        // tolerance.
        EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), 314.159, 0.5) << convex;
    }
}

TEST(SceneTessellator, FillRulesDecideRingHoles) {
    for (FillMode mode : {FillMode::NonZero, FillMode::OddEven}) {
        auto shape = std::make_shared<Shape>();
        shape->Contours().push_back(BuildRectangleContour(Rect(0, 0, 10, 10), {}, {}, {}, {}));
        // Both contours turn the same way, so the winding inside the inner square is 2: nonzero
        // fills it for 100, while even-odd leaves a hole for 100 - 16 = 84. With opposite turns
        // the winding would be 0 and both rules would give 84.
        shape->Contours().push_back(BuildRectangleContour(Rect(3, 3, 4, 4), {}, {}, {}, {})); // same turn
        auto fill = vectortest::Solid(1, 1, 1);
        fill->SetMode(mode);
        shape->SetFill(fill);
        auto geoms = TessellateFine(NodeWith(shape));
        ASSERT_EQ(geoms.size(), 1u);
        EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), mode == FillMode::NonZero ? 100 : 84, 1e-3);
    }
}

TEST(SceneTessellator, ClipperNodesClipTheirSubtree) {
    auto root = std::make_shared<SceneNode>();
    auto clipped = std::make_shared<SceneNode>();
    clipped->SetTransform(Matrix2D::Translate({100, 0}));
    // The clip shape needs no fill, as its outline is what cuts, and it adds no piece to the
    // output.
    auto clip = NodeWith(RectShape(0, 0, 5, 5, nullptr));
    clipped->SetClipper(clip);
    // In the node's own space this spans x -10 to 2 and y -10 to 90, so the clip square leaves x 0
    // to 2 and y 0 to 5. The clipper moves with the node's translation of 100.
    clipped->Children().push_back(NodeWith(RectShape(-10, -10, 12, 100, vectortest::Solid(1, 0, 0))));
    root->Children() = {clipped, NodeWith(RectShape(0, 0, 1, 1, vectortest::Solid(0, 1, 0)))};
    auto geoms = TessellateFine(root);
    ASSERT_EQ(geoms.size(), 2u);
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), 2 * 5, 1e-3); // x in [0, 2], y in [0, 5]
    EXPECT_EQ(geoms[0]->UnclippedBounds(), Rect(100, 0, 2, 5));    // in world space now
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[1]), 1, 1e-6);     // outside the clipper's node
    // A clip left on the stack would go on cutting whatever is tessellated next.
    EXPECT_EQ(VectorClip::ClipDepth(), 0u);
}

TEST(SceneTessellator, TracingClosesOpenContours) {
    BezierContour open;
    open.Segments = BezierSegmentsToPath({MakeLine({0, 0}, {10, 0}), MakeLine({10, 0}, {10, 10})});
    open.Segments.back().P1 = {10, 10}; // straight back to the start: no (0, 0) bulge
    open.Segments.back().P2 = {0, 0};
    auto pts = TraceShape(open, nullptr, vectortest::FineOptions());
    ASSERT_GE(pts.size(), 3u);
    EXPECT_VEC2_NEAR(pts.front(), 0, 0, 1e-6);
    // A point repeating the start would give the polygon an edge of zero length.
    EXPECT_GT(glm::length(pts.back()), 1e-3f); // the end at the start was dropped
    double area = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        // The modulo joins the last point to the first, so the shoelace sum includes the closing
        // edge. For the triangle (0,0), (10,0), (10,10) it comes to 100 / 2 = 50.
        glm::vec2 a = pts[k], b = pts[(k + 1) % pts.size()];
        area += (double(a.x) * b.y - double(b.x) * a.y) / 2;
    }
    EXPECT_NEAR(area, 50, 1e-3); // closed with a straight edge
    TessellationOptions none;
    // Default options are refused with an exception, so callers have to fill them in before
    // tracing.
    EXPECT_THROW(TraceShape(open, nullptr, none), std::invalid_argument);
}

TEST(SceneTessellator, AdjustWindingTurnsTrianglesTheAskedWay) {
    std::vector<glm::vec2> v{{0, 0}, {1, 0}, {0, 1}, {2, 2}};
    // The first two triangles turn opposite ways, so either direction has one to flip and one to
    // leave alone.
    const std::vector<int> start{0, 2, 1, 0, 1, 2, 0, 0, 3}; // clockwise, counter-clockwise, degenerate
    for (WindingDir dir : {WindingDir::CCW, WindingDir::CW}) {
        // AdjustWinding edits the indices in place; a fresh copy keeps the second direction from
        // starting with the first one's result.
        std::vector<int> i = start;
        AdjustWinding(v, i, dir);
        for (size_t k : {0u, 1u}) {
            const double area = vectortest::TriangleSignedArea(v, i, k);
            EXPECT_NEAR(std::fabs(area), 0.5, 1e-9) << k;
            EXPECT_EQ(area > 0, dir == WindingDir::CCW) << k;
            // The corners match even after a flip, so each triangle keeps its place and its
            // vertices while their order changes.
            EXPECT_EQ(vectortest::TriangleCorners(i, k), vectortest::TriangleCorners(start, k)) << k;
        }
        EXPECT_EQ(vectortest::TriangleCorners(i, 2), vectortest::TriangleCorners(start, 2)) << "degenerate kept";
    }
}

TEST(SceneTessellator, HugeCoordinatesAreRefusedWithoutOverflow) {
    // 1e30 units do not fit the fixed-point range: the shape is dropped with a warning.
    std::vector<std::string> warnings;
    // The handler captures the local vector by reference, so the previous one has to be put back
    // before this test returns. The checks in the loop use EXPECT, because a failing ASSERT would
    // return early and skip that.
    auto previous = VectorLog::SetHandler([&](LogLevel, const std::string& m) { warnings.push_back(m); });
    // At 100000 steps per unit, 1e15 becomes 1e20, beyond the 64-bit limit of about 9.2e18.
    for (float size : {1e30f, 1e15f}) { // too large to measure; measurable but beyond the fixed-point range
        warnings.clear();
        auto shape = RectShape(0, 0, size, size, vectortest::Solid(1, 0, 0));
        shape->PathProps().Stroke = SolidStroke(Color(0, 0, 0, 1), 1);
        auto geoms = TessellateFine(NodeWith(shape));
        EXPECT_TRUE(geoms.empty()) << size;
        EXPECT_FALSE(warnings.empty()) << size;
    }
    VectorLog::SetHandler(previous);
    auto p = VectorClip::ToIntPoint({1e30f, -1e30f});
    // Conversion saturates at 2^62 either way, because casting an out-of-range float to an integer
    // is undefined in C++.
    EXPECT_EQ(p.X, 0x4000000000000000LL);
    EXPECT_EQ(p.Y, -0x4000000000000000LL);
}
