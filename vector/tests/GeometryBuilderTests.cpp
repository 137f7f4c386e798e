// Meshes from geometries, pivots, flattening, tiny/transparent removal and band slicing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "TestUtil.h"
#include "vector/GeometryBuilder.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using VumoPolygon::Meshes::VectorMesh;

namespace {
// Both are fully opaque, which matters to the flattening tests: only opaque shapes cut away what
// lies beneath them.
const Color kFillRed(1, 0, 0, 1), kFillBlue(0, 0, 1, 1);

// Starts from a huge value that any real vertex undercuts; a mesh without vertices would return
// that value unchanged. MaxOf mirrors this from below.
glm::vec2 MinOf(const VectorMesh& m) {
    glm::vec2 mn(1e30f);
    for (auto v : m.vertices) mn = glm::min(mn, glm::vec2(v));
    return mn;
}
glm::vec2 MaxOf(const VectorMesh& m) {
    glm::vec2 mx(-1e30f);
    for (auto v : m.vertices) mx = glm::max(mx, glm::vec2(v));
    return mx;
}
} // namespace

TEST(GeometryBuilder, EveryAlignmentPutsThePivotOnItsCornerOrEdge) {
    const Rect box(-10, -20, 40, 80);
    struct Case {
        Alignment a;
        bool flip;
        glm::vec2 pivot;
    };
    // The SVG origin is the point (0, 0) relative to the box: 10 / 40 = 0.25 and 20 / 80 = 0.25,
    // and flipping turns y into 1 - 0.25 = 0.75. Custom hands back the given pivot, and a value
    // outside the enumeration falls back to (0, 0).
    const Case cases[] = {
        {Alignment::Center, false, {0.5f, 0.5f}},      {Alignment::TopLeft, false, {0, 1}},
        {Alignment::TopCenter, false, {0.5f, 1}},      {Alignment::TopRight, false, {1, 1}},
        {Alignment::LeftCenter, false, {0, 0.5f}},     {Alignment::RightCenter, false, {1, 0.5f}},
        {Alignment::BottomLeft, false, {0, 0}},        {Alignment::BottomCenter, false, {0.5f, 0}},
        {Alignment::BottomRight, false, {1, 0}},       {Alignment::Custom, false, {3, 4}},
        {Alignment::SVGOrigin, false, {0.25f, 0.25f}}, {Alignment::SVGOrigin, true, {0.25f, 0.75f}},
        {static_cast<Alignment>(42), false, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(GetPivot(c.a, {3, 4}, box, c.flip), c.pivot) << int(c.a);
}

TEST(GeometryBuilder, ACentredMeshIsPlacedAroundItsComputedBounds) {
    // The squares span 10..14 and 14..16 in x and share the bottom at y = 10, so their joint box
    // is 6 x 4.
    GeometryList geoms{vectortest::SquareGeometry(10, 10, 4, kFillRed),
                       vectortest::SquareGeometry(14, 10, 2, kFillBlue)};
    glm::vec2 pivot(0);
    // An empty rectangle asks for the bounds to be computed from the geometry. The pivot is an
    // output here: it receives the middle of the 6 x 4 box, (3, 2), and the vertices end up from
    // -3 to 3 and from -2 to 2.
    auto mesh = BuildMeshFromGeometry(geoms, Rect::zero(), 1, Alignment::Center, pivot, 16, false);
    EXPECT_EQ(MinOf(*mesh), glm::vec2(-3, -2));
    EXPECT_EQ(MaxOf(*mesh), glm::vec2(3, 2));
    EXPECT_EQ(pivot, glm::vec2(3, 2));
    EXPECT_EQ(mesh->colors32.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->indexFormat, VumoPolygon::Meshes::IndexFormat::UInt16);
}

TEST(GeometryBuilder, GivenRectOnlyAppliesThePivot) {
    GeometryList geoms{vectortest::SquareGeometry(10, 10, 4, kFillRed)};
    glm::vec2 custom(10, 5);
    // With a rectangle given, the vertices are not moved to the origin first, only the pivot is
    // subtracted: (10, 10) - (10, 5) = (0, 5). The custom pivot itself comes back unchanged.
    auto mesh = BuildMeshFromGeometry(geoms, Rect(0, 0, 100, 100), 1, Alignment::Custom, custom, 16, false);
    EXPECT_EQ(MinOf(*mesh), glm::vec2(0, 5));
    EXPECT_EQ(custom, glm::vec2(10, 5));
    glm::vec2 pivot;
    auto bl = BuildMeshFromGeometry(geoms, Rect(0, 0, 100, 100), 2, Alignment::BottomLeft, pivot, 16, false);
    EXPECT_EQ(MinOf(*bl), glm::vec2(5, 5)); // scene units halved, not realigned
}

TEST(GeometryBuilder, HiddenGeometryShapesTheBoundsOnly) {
    auto hidden = vectortest::SquareGeometry(0, 0, 10, kFillRed);
    // Marked for bounds only, the large square adds no vertices but still takes part in the box.
    hidden->UsageFlags = GeometryUsageFlags::Bounds;
    GeometryList geoms{hidden, vectortest::SquareGeometry(4, 4, 2, kFillBlue)};
    glm::vec2 pivot;
    // The box starts at (0, 0) because of the hidden square. From the visible square alone, the
    // minimum would land on (0, 0) rather than (4, 4).
    auto mesh = BuildMeshFromGeometry(geoms, Rect::zero(), 1, Alignment::BottomLeft, pivot, 16, false);
    EXPECT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(MinOf(*mesh), glm::vec2(4, 4)); // realigned into the hidden square's box
}

TEST(GeometryBuilder, FlatteningCutsWhatOpaqueShapesHideAndDropsWhatTheyCover) {
    // Later entries lie on top. Blue covers x 1..3 and hides a 1 x 2 strip of red, so red drops
    // from 4 to 2 and blue keeps its 4.
    GeometryList geoms{vectortest::SquareGeometry(0, 0, 2, kFillRed), vectortest::SquareGeometry(1, 0, 2, kFillBlue)};
    FlattenGeometry(geoms);
    ASSERT_EQ(geoms.size(), 2u);
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), 2, 1e-6);
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[1]), 4, 1e-6);

    // The small square lies wholly under the large one, so nothing of it is left and its entry
    // disappears from the list.
    GeometryList covered{vectortest::SquareGeometry(1, 1, 1, kFillRed), vectortest::SquareGeometry(0, 0, 4, kFillBlue)};
    FlattenGeometry(covered);
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0]->Color, kFillBlue);

    // A shared edge is an overlap of zero area and must neither cut nor remove anything.
    GeometryList touching{vectortest::SquareGeometry(0, 0, 1, kFillRed),
                          vectortest::SquareGeometry(1, 0, 1, kFillBlue)};
    FlattenGeometry(touching);
    ASSERT_EQ(touching.size(), 2u);
    EXPECT_NEAR(vectortest::TriangleArea(*touching[0]), 1, 1e-6);
}

TEST(GeometryBuilder, FlattenTranslucentOverlapBecomesABlendedPiece) {
    GeometryList geoms{vectortest::SquareGeometry(0, 0, 2, kFillRed),
                       vectortest::SquareGeometry(1, 0, 2, Color(0, 0, 1, 0.5f))};
    FlattenGeometry(geoms);
    // Red remainder, blended overlap and blue remainder, 2 units of area each, add up to the 3 x 2
    // union, so the pieces do not overlap any more.
    ASSERT_EQ(geoms.size(), 3u);
    EXPECT_EQ(geoms[0]->Color, kFillRed);
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), 2, 1e-6);
    // Half-transparent blue over opaque red: 0.5 * blue + 0.5 * red = (0.5, 0, 0.5), and the
    // result is opaque because red was.
    EXPECT_EQ(geoms[1]->Color, Color(0.5f, 0, 0.5f, 1));
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[1]), 2, 1e-6);
    EXPECT_EQ(geoms[2]->Color, Color(0, 0, 1, 0.5f));
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[2]), 2, 1e-6);
}

TEST(GeometryBuilder, FlattenLeavesWhatShowsThroughAGradient) {
    // A gradient with a fading stop hides nothing, and is never blended into a plain colour.
    auto fading = std::make_shared<GradientFill>();
    fading->SetStops({{Color(0, 0, 1, 1), 0.0f}, {Color(0, 0, 1, 0), 1.0f}});
    // The geometry's own colour is opaque white, so only the alpha of the gradient's stops can
    // reveal that red shows through.
    auto shadow = vectortest::SquareGeometry(1, 0, 2, Color::white());
    shadow->Fill = fading;
    GeometryList geoms{vectortest::SquareGeometry(0, 0, 2, kFillRed), shadow};
    FlattenGeometry(geoms);
    ASSERT_EQ(geoms.size(), 2u);
    // Red keeps its full 2 x 2 area although half of it lies under the gradient.
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), 4, 1e-6);
    EXPECT_EQ(geoms[1]->Fill, fading);
}

TEST(GeometryBuilder, TinyPolygonsDropWithTiesAndKeepHoles) {
    // Areas in world units: 1 (tie with the limit), 4, and a hole of -0.25.
    auto g = std::make_shared<Geometry>();
    // These coordinates are 100000 per unit, not the 65536 of the clipper's fixed point. The third
    // ring winds the other way round, which makes its area negative and marks it as a hole; it
    // stays although its size is below the limit.
    g->SetPolygonList(PolygonList{{{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}},
                                  {{0, 0}, {200000, 0}, {200000, 200000}, {0, 200000}},
                                  {{0, 0}, {0, 50000}, {50000, 50000}, {50000, 0}}});
    auto tiny = std::make_shared<Geometry>();
    // A square of 0.01 x 0.01 units has area 0.0001. It is the sole polygon of its geometry, so
    // the geometry goes with it.
    tiny->SetPolygonList(PolygonList{{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}});
    GeometryList geoms{g, tiny};
    double before, after;
    // The totals count holes as negative: 4.7501 before, and 3.75 once the tied square and the
    // tiny one are gone.
    RemoveTinyPolygons(geoms, 1.0, before, after);
    ASSERT_EQ(geoms.size(), 1u);
    EXPECT_EQ(geoms[0]->PolygonList()->size(), 2u);
    EXPECT_NEAR(before, 1 + 4 - 0.25 + 0.0001, 1e-9);
    EXPECT_NEAR(after, 4 - 0.25, 1e-9);
    EXPECT_NEAR(CalcAreaForTinyPolygons({{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}}), 1.0, 1e-12);
}

TEST(GeometryBuilder, FullyTransparentGeometryIsRemoved) {
    GeometryList geoms{vectortest::SquareGeometry(0, 0, 1, Color(1, 0, 0, 1)),
                       vectortest::SquareGeometry(0, 0, 1, Color(1, 0, 0, 0.999f))};
    RemoveTransparentGeometry(geoms);
    ASSERT_EQ(geoms.size(), 1u);
    EXPECT_EQ(geoms[0]->Color.a, 1.0f);
}

TEST(GeometryBuilder, SlicingForBendingKeepsTheSurfaceInBands) {
    auto mesh = std::make_shared<VectorMesh>();
    mesh->name = "stem";
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 10, 0}, {0, 10, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->colors32.assign(4, Color32{10, 200, 30, 255});
    mesh->RecalculateBounds();
    // A band height of 2 on a strip 10 high calls for cuts at 2, 4, 6 and 8, each needing vertices
    // on its line.
    auto sliced = SliceMeshForBending(mesh, 2, 0);
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->name, "stem");
    double area = 0;
    // Comparing i + 2 with the size, instead of subtracting from it, avoids unsigned wrap-around
    // when the list is empty.
    for (size_t i = 0; i + 2 < sliced->triangles.size(); i += 3) {
        auto a = sliced->vertices[sliced->triangles[i]], b = sliced->vertices[sliced->triangles[i + 1]],
             c = sliced->vertices[sliced->triangles[i + 2]];
        // Half the absolute cross product is a triangle's area whatever its winding. The sum must
        // stay at the strip's 1 x 10, so a lost or doubled piece shows.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    EXPECT_NEAR(area, 10, 1e-3);
    for (float cut : {2.0f, 4.0f, 6.0f, 8.0f})
        EXPECT_TRUE(std::any_of(sliced->vertices.begin(), sliced->vertices.end(), [&](const glm::vec3& v) {
            return std::fabs(v.y - cut) < 1e-4f;
        })) << cut;
    // All four corners have the same colour, so vertices added at the cuts must carry exactly that
    // colour too.
    for (auto c : sliced->colors32) EXPECT_EQ(c, (Color32{10, 200, 30, 255}));
    // A band height of zero or below cannot divide the mesh, and the answer is null rather than
    // the unsliced mesh.
    EXPECT_EQ(SliceMeshForBending(mesh, 0, 0), nullptr);
    EXPECT_EQ(SliceMeshForBending(mesh, -1, 0), nullptr);
}
