// Dash pattern walk.
#include <gtest/gtest.h>

#include "vector/PathPatternIterator.h"

using VumoVectorGraphics::PathPatternIterator;

// Checks both ways to read a dash pattern: stepping through its pieces with Advance, and asking
// about a position with IsSolidAt. Lengths alternate between dash and gap, and the offset sets
// where in the cycle the walk begins.
TEST(PathPatternIterator, APatternAlternatesDashAndGapInTurn) {
    PathPatternIterator it({2, 1}, 0);
    EXPECT_TRUE(it.solid());
    EXPECT_EQ(it.segmentLength(), 2);
    it.Advance();
    EXPECT_FALSE(it.solid());
    EXPECT_EQ(it.segmentLength(), 1);
    it.Advance();
    EXPECT_TRUE(it.solid());
}

TEST(PathPatternIterator, EmptyOrZeroPatternIsSolidThroughout) {
    for (const auto& pattern : {std::vector<float>{}, std::vector<float>{0, 0}}) {
        PathPatternIterator it(pattern, 0);
        EXPECT_TRUE(it.solid());
        // The largest float stands for an unending dash; a piece of length 0 would let a caller
        // loop without progress.
        EXPECT_EQ(it.segmentLength(), 3.4028235e38f);
        EXPECT_TRUE(it.IsSolidAt(123));
    }
}

TEST(PathPatternIterator, OddPatternsAlternateCycles) {
    PathPatternIterator it({1, 1, 1}, 0);
    struct Case {
        float u;
        bool solid;
    };
    // Three entries flip the roles each cycle: 0 to 3 is dash, gap, dash and 3 to 6 is gap, dash,
    // gap. The cycle before 0 is flipped too, so -0.5 is a gap. The border 1.0 still belongs to
    // the dash before it.
    const Case cases[] = {{0.5f, true}, {1.5f, false}, {3.5f, false}, {4.5f, true}, {-0.5f, false}, {1.0f, true}};
    for (const auto& c : cases) EXPECT_EQ(it.IsSolidAt(c.u), c.solid) << c.u;
}

TEST(PathPatternIterator, OffsetStartsInsideTheCycle) {
    PathPatternIterator it({2, 1}, 2.5f); // position 0 is half-way through the gap
    EXPECT_FALSE(it.solid());
    EXPECT_NEAR(it.segmentLength(), 0.5f, 1e-6);
    // -0.5 wraps to 3 - 0.5 = 2.5, inside the gap from 2 to 3.
    PathPatternIterator back({2, 1}, -0.5f); // the end of the previous cycle's gap
    EXPECT_FALSE(back.solid());
}
