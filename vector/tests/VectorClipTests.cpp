// Fixed-point conversion at 100000 per unit, the clip stack and triangle/polygon conversion.
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "vector/VectorClip.h"
#include "vector/VectorLog.h"

#include <functional>
#include <string>

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {
// Corners run along x first and then up y, so the signed area is positive. PushClip takes a list
// of outlines, which is why callers wrap the result in braces.
std::vector<glm::vec2> SquarePoints(float x, float y, float s) {
    return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
}
} // namespace

TEST(VectorClip, FixedPointTruncatesTowardZero) {
    struct Case {
        glm::vec2 in;
        long long x, y;
    };
    // Scaled by 100000, 1.234567 is about 123456.7 and must lose its fraction, where rounding
    // would give 123457. The values at 0.000019 scale to -1.9 and 1.9 and must give -1 and 1;
    // flooring would turn the first into -2.
    const Case cases[] = {{{1.234567f, -2.5f}, 123456, -250000}, {{-0.000019f, 0.000019f}, -1, 1}, {{1, 0}, 100000, 0}};
    for (const auto& c : cases) {
        auto p = VectorClip::ToIntPoint(c.in);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
    EXPECT_VEC2_NEAR(VectorClip::ToVector2({150000, -250000}), 1.5f, -2.5f, 1e-7);
}

TEST(VectorClip, NestedRegionsClipToTheirOverlap) {
    // The clip stack belongs to no object, so a region pushed by one test would still clip the
    // next. Hence the reset both here and at the end.
    VectorClip::ResetClip();
    VectorClip::PushClip({SquarePoints(0, 0, 10)}, Matrix2D::identity());
    // The squares cover 0 to 10 and 5 to 15 on both axes, so what remains is 5 to 10 on each, an
    // area of 25.
    VectorClip::PushClip({SquarePoints(5, 5, 10)}, Matrix2D::identity());
    auto big = vectortest::SquareGeometry(-100, -100, 300, Color(1, 1, 1, 1));
    big->SetWorldTransform(Matrix2D::Translate({1, 1}));
    VectorClip::ClipGeometry(*big);
    // Clipping happens in world space and writes its result there, so the transform has to become
    // identity or it would be applied a second time when drawing.
    EXPECT_TRUE(big->WorldTransform().Equals(Matrix2D::identity()));
    EXPECT_NEAR(vectortest::TriangleArea(*big), 25.0, 1e-6);
    EXPECT_EQ(big->UnclippedBounds(), Rect(5, 5, 5, 5));
    VectorClip::ResetClip();
}

TEST(VectorClip, EmptyStackLeavesGeometryInItsOwnSpace) {
    VectorClip::ResetClip();
    auto g = vectortest::SquareGeometry(0, 0, 2, Color(1, 1, 1, 1));
    g->SetWorldTransform(Matrix2D::Translate({3, 3}));
    // Dereferencing into auto copies the list, so the comparison below is against the old contents
    // and not against the same object.
    auto before = *g->PolygonList();
    VectorClip::ClipGeometry(*g);
    EXPECT_EQ(*g->PolygonList(), before);
    EXPECT_FALSE(g->WorldTransform().Equals(Matrix2D::identity()));
}

TEST(VectorClip, TrianglesUniteAndPairsCancel) {
    std::vector<glm::vec2> v{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The two triangles share the diagonal from 0 to 2; their union drops it and leaves one path
    // of four corners.
    auto quad = VectorClip::BuildTriangleClipPaths(v, {0, 1, 2, 0, 2, 3}, Matrix2D::identity());
    ASSERT_TRUE(quad);
    ASSERT_EQ(quad->size(), 1u);
    EXPECT_EQ((*quad)[0].size(), 4u);
    // The default fill rule cancels area covered twice, so a repeated triangle leaves nothing and
    // the result is null, not an empty list.
    EXPECT_FALSE(VectorClip::BuildTriangleClipPaths(v, {0, 1, 2, 0, 1, 2}, Matrix2D::identity()));
    auto scaled = VectorClip::BuildTriangleClipPaths(v, {0, 1, 2}, Matrix2D::Scale({2, 2}));
    // The triangle has area 0.5, and doubling both axes makes it 2. Path areas are in squared
    // fixed-point steps, 100000 * 100000 = 1e10 to a square unit.
    EXPECT_NEAR(std::fabs(ClipperLib::Area((*scaled)[0])), 2.0 * 1e10, 1);
}

TEST(VectorClip, UnionsPastTheirBoundsAreRefusedWithAWarning) {
    // Tall thin triangles side by side: each edge spans about every row of vertices, so the sweep's
    // work grows with the square of their count. A staircase of tiny ones passes only the triangle bound.
    auto sideBySide = [](int count, std::vector<glm::vec2>& v, std::vector<int>& i) {
        for (int k = 0; k < count; ++k) {
            // The gaps along x keep the triangles disjoint, and the small rise gives each its own
            // row. Even at 4000 triangles the rise totals under 4 against a height of 100, so the
            // tall edges overlap almost completely in y.
            const float x = 2.0f * static_cast<float>(k), y = 0.001f * static_cast<float>(k);
            const int s = static_cast<int>(v.size());
            v.insert(v.end(), {{x, y}, {x + 1, y}, {x + 0.5f, y + 100}});
            i.insert(i.end(), {s, s + 1, s + 2});
        }
    };
    auto staircase = [](int count, std::vector<glm::vec2>& v, std::vector<int>& i) {
        for (int k = 0; k < count; ++k) {
            // Each step rises by 1 but is only 0.5 high, so no two triangles share a row and the
            // sweep has few edges open at a time.
            const float x = 2.0f * static_cast<float>(k), y = static_cast<float>(k);
            const int s = static_cast<int>(v.size());
            v.insert(v.end(), {{x, y}, {x + 1, y}, {x + 0.5f, y + 0.5f}});
            i.insert(i.end(), {s, s + 1, s + 2});
        }
    };
    struct Case {
        const char* name;
        std::function<void(int, std::vector<glm::vec2>&, std::vector<int>&)> make;
        int count;
        bool refused;
    };
    const int most = static_cast<int>(VectorClip::kMaxUnionTriangles);
    const Case cases[] = {
        {"side by side, art-sized", sideBySide, 2000, false},
        {"side by side, past the sweep bound", sideBySide, 4000, true},
        {"staircase, at the triangle bound", staircase, most, false},
        {"staircase, past the triangle bound", staircase, most + 1, true},
    };
    std::vector<std::string> warnings;
    // The handler holds a reference to the local list, so the previous one must be put back before
    // this test returns.
    auto previous = VectorLog::SetHandler([&](LogLevel, const std::string& m) { warnings.push_back(m); });
    for (const auto& c : cases) {
        warnings.clear();
        std::vector<glm::vec2> v;
        std::vector<int> i;
        c.make(c.count, v, i);
        auto paths = VectorClip::BuildTriangleClipPaths(v, i, Matrix2D::identity(), ClipperLib::pftNonZero);
        EXPECT_EQ(!paths, c.refused) << c.name;
        if (paths) {
            // The triangles are disjoint, so an accepted union returns exactly one path for each.
            EXPECT_EQ(paths->size(), static_cast<size_t>(c.count)) << c.name;
        }
        EXPECT_EQ(warnings.size(), c.refused ? 1u : 0u) << c.name;
    }
    VectorLog::SetHandler(previous);
}

TEST(VectorClip, RebuiltSquareSharesVerticesAndNumbersOnFromACounter) {
    PolygonList square{{{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}}};
    std::vector<glm::vec2> verts;
    std::vector<int> inds;
    // The counter is the number given to the next vertex. It is passed on from call to call so
    // that several shapes can share one vertex and index list.
    int counter = 0;
    VectorClip::BuildGeometryFromClipPaths(square, Matrix2D::identity(), verts, inds, counter);
    EXPECT_EQ(verts.size(), 4u);
    EXPECT_EQ(inds.size(), 6u);
    EXPECT_EQ(counter, 4);
    VectorClip::BuildGeometryFromClipPaths(square, Matrix2D::Translate({1, 0}), verts, inds, counter);
    EXPECT_EQ(verts.size(), 8u);
    EXPECT_EQ(*std::min_element(inds.begin() + 6, inds.end()), 4);
    // inds[6] - 4 is a vertex's number within the second batch, and the same number without the
    // offset finds its twin in the first. The check relies on both calls emitting the square's
    // vertices in the same order.
    EXPECT_VEC2_NEAR(verts[4 + (inds[6] - 4)], verts[inds[6] - 4].x - 1, verts[inds[6] - 4].y, 1e-6); // inverse applied
}
