// Geometry caches: polygons are the shape, triangles and bounds are rebuilt from them.
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "vector/Geometry.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

// Builds Geometry objects from loose triangles or ready polygons and checks what they derive:
// vertices, indices and bounds come from the stored polygons and are refreshed when those change.
// The cases run from an empty default object, through input that encloses nothing, to replacing
// the transform and polygons of a live object.
TEST(Geometry, DefaultsAreTheDocumentedOnes) {
    Geometry g;
    EXPECT_FALSE(g.IsValid());
    EXPECT_TRUE(g.FillTransform.Equals(Matrix2D::zero()));
    EXPECT_TRUE(g.WorldTransform().Equals(Matrix2D::identity()));
    EXPECT_EQ(g.UsageFlags, GeometryUsageFlags::All);
    EXPECT_TRUE(g.IsVisibleMesh());
    EXPECT_TRUE(g.IsUsedForBounds());
    EXPECT_TRUE(g.Vertices().empty());
}

TEST(Geometry, KeepsOnlyPolygonsAndRebuildsSharedVertices) {
    // Two triangles of a square, six separate vertices.
    std::vector<glm::vec2> v{{0, 0}, {2, 0}, {2, 2}, {0, 0}, {2, 2}, {0, 2}};
    // Corners (0,0) and (2,2) occur twice in the input. Merging the triangles drops their shared
    // diagonal, so the outline has 4 corners, which triangulate again into 2 triangles with 6
    // indices.
    Geometry g(v, {0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(g.IsValid());
    ASSERT_EQ(g.PolygonList()->size(), 1u);
    EXPECT_EQ((*g.PolygonList())[0].size(), 4u);
    EXPECT_EQ(g.Vertices().size(), 4u);
    EXPECT_EQ(g.Indices().size(), 6u);
    EXPECT_DOUBLE_EQ(vectortest::TriangleArea(g), 4.0);
}

TEST(Geometry, TrianglesThatCoverNothingLeaveItInvalid) {
    std::vector<glm::vec2> v{{0, 0}, {1, 0}, {0, 1}};
    Geometry twice(v, {0, 1, 2, 0, 1, 2}); // even-odd: the pair cancels
    EXPECT_FALSE(twice.IsValid());
    Geometry flat(std::vector<glm::vec2>{{0, 0}, {1, 0}, {2, 0}}, {0, 1, 2});
    EXPECT_FALSE(flat.IsValid());
    // Out-of-range indices are skipped, not read.
    Geometry bad(v, {0, 1, 7});
    EXPECT_FALSE(bad.IsValid());
}

TEST(Geometry, CacheInvalidationFollowsWhatChanged) {
    auto g = vectortest::SquareGeometry(0, 0, 2, Color(1, 0, 0, 1));
    Rect b = g->UnclippedBounds();
    EXPECT_EQ(b, Rect(0, 0, 2, 2));
    // The buffer address is kept rather than a copy of the values, since a needless rebuild would
    // give equal values and go unnoticed.
    const glm::vec2* before = g->Vertices().data();
    g->SetWorldTransform(Matrix2D::Translate({5, 5}));
    EXPECT_EQ(g->Vertices().data(), before);           // vertices kept
    EXPECT_EQ(g->UnclippedBounds(), Rect(0, 0, 2, 2)); // recomputed, own space
    // Polygon points are fixed-point at 100000 per unit, so 400000 by 100000 is 4 by 1. A stale
    // cache would still answer 2 by 2.
    g->SetPolygonList(PolygonList{{{0, 0}, {400000, 0}, {400000, 100000}, {0, 100000}}});
    EXPECT_EQ(g->UnclippedBounds(), Rect(0, 0, 4, 1));
}
