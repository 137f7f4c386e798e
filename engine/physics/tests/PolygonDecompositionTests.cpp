// Convex decomposition of polygon outlines: pieces are convex, small enough for Box2D, cover the
// outline's area exactly, and bad outlines give nothing.
#include "engine/physics/internal/PolygonDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::physics_internal::DecomposeConvex;

namespace {

// Signed area by the shoelace sum: positive for counterclockwise points, negative for clockwise
// ones, 0 for an empty list. The unit square (0,0), (1,0), (1,1), (0,1) gives (0 + 1 + 1 + 0) / 2
// = 1. The tests use the sign: a piece wound the wrong way would lower the total instead of adding
// to it.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a * 0.5f;
}

// Looks at each corner with its two followers, wrapping round at the end, and wants a strict left
// turn. Clockwise pieces and corners on a straight line therefore fail too.
bool Convex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

// Alternates between the two radii, counterclockwise from (outer, 0). Five points give ten
// corners, 36 degrees apart.
std::vector<Vector2> Star(int points, float outer, float inner) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 ? inner : outer, a = 3.14159265f * i / points;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

TEST(PolygonDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    std::vector<Vector2> circle;
    // Twenty corners at 18 degrees each: convex already, but over the limit of 8, so it has to be
    // split for its size.
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * 0.314159265f), std::sin(i * 0.314159265f)});
    std::vector<Vector2> clockwiseStar = Star(7, 2.0f, 0.8f);
    // Reversing the order makes the outline clockwise; its pieces must still come out
    // counterclockwise.
    std::reverse(clockwiseStar.begin(), clockwiseStar.end());
    const std::vector<std::vector<Vector2>> outlines = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        circle,
        Star(5, 1.0f, 0.4f),
        clockwiseStar,
        {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}},
    };
    for (const auto& outline : outlines) {
        SCOPED_TRACE(outline.size());
        auto pieces = DecomposeConvex(outline, 8);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(Convex(piece));
            total += Area(piece);
        }
        // Equal areas show that nothing is missing or counted twice; the L-shape, for one, must
        // add up to 3. The outline's sign is dropped because one of them is clockwise.
        EXPECT_NEAR(total, std::fabs(Area(outline)), 1e-4f);
    }
    EXPECT_EQ(DecomposeConvex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 1u) << "a convex outline stays whole";
}

TEST(PolygonDecomposition, OutlinesWithoutAreaGiveNothing) {
    EXPECT_TRUE(DecomposeConvex({}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}).empty());
    // Four distinct points on one line still enclose nothing.
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {0, 0}, {0, 0}}).empty());
    // One coordinate that is not a number spoils the whole outline.
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}, {NAN, 1}}).empty());
    // Repeated and collinear points are dropped, leaving a triangle.
    auto pieces = DecomposeConvex({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(pieces.size(), 1u);
    // The point (0.5, 0) and the second (1, 0) go, leaving (0,0), (1,0) and (0,1).
    EXPECT_EQ(pieces[0].size(), 3u);
}

} // namespace
