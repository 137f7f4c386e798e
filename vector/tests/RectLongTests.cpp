// The 64-bit integer rectangle of polygon bounds.
#include <gtest/gtest.h>

#include "vector/RectLong.h"

using VumoVectorGraphics::RectLong;

// Checks the edge rules of the integer rectangle: negative sizes still give ordered edges, the
// maximum edge is outside, and clamping, setters and union recompute origin and size together.
TEST(RectLong, NegativeWidthNormalisesAndContainsIsHalfOpen) {
    RectLong r(10, 0, -4, 5);
    EXPECT_EQ(r.xMin(), 6);
    EXPECT_EQ(r.xMax(), 10);
    EXPECT_FALSE(r.Contains({10, 1}));
    EXPECT_TRUE(r.Contains({6, 1}));
}

TEST(RectLong, TouchingEdgesDoNotOverlap) {
    EXPECT_FALSE(RectLong(0, 0, 5, 5).Overlaps(RectLong(5, 0, 5, 5)));
    EXPECT_TRUE(RectLong(0, 0, 5, 5).Overlaps(RectLong(4, 4, 5, 5)));
}

TEST(RectLong, ClampingKeepsOnlyThePartInsideTheBounds) {
    struct Case {
        RectLong in, expected;
    };
    // The first case spans -5 to 15 and is cut on both sides. The second ends at 13 and is cut to
    // 10, leaving a size of 2.
    const Case cases[] = {
        {RectLong(-5, -5, 20, 20), RectLong(0, 0, 10, 10)},
        {RectLong(8, 8, 5, 5), RectLong(8, 8, 2, 2)},
    };
    for (const auto& c : cases) {
        RectLong r = c.in;
        r.ClampToBounds(RectLong(0, 0, 10, 10));
        EXPECT_EQ(r, c.expected) << r.ToString();
    }
}

TEST(RectLong, SettersKeepTheOppositeEdge) {
    RectLong r(0, 0, 10, 10);
    // The right edge stays at 10, so the width shrinks to 6.
    r.SetxMin(4);
    EXPECT_EQ(r, RectLong(4, 0, 6, 10));
    r.SetyMax(3);
    EXPECT_EQ(r, RectLong(4, 0, 6, 3));
    // The rectangles do not touch; the result also covers the space between them.
    r.Encapsulate(RectLong(-2, -2, 1, 1));
    EXPECT_EQ(r, RectLong::MinMaxRect(-2, -2, 10, 3));
    // The centre uses the signed height: -5 / 2 is -2, giving 0.
    EXPECT_EQ(RectLong(1, 2, 3, -5).center().Y, 2 + (-5) / 2); // truncates toward zero
    EXPECT_EQ(RectLong(1, 2, 3, 4).ToString(), "(x:1, y:2, width:3, height:4)");
}
