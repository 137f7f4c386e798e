// Arc-length walk along paths.
#include <gtest/gtest.h>

#include <stdexcept>

#include "vector/BezierMath.h"
#include "vector/PathDistanceForwardIterator.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using Result = PathDistanceForwardIterator::Result;

// Walks paths by arc length: each AdvanceBy moves up to the given distance, reports whether it
// stepped, entered a new segment or ended, and hands back the units it did not use. Callers repeat
// it until Ended. The third and fourth constructor arguments limit how far the curve may bend
// within one step; 3.4028235e38 and 1.0 keep bends from cutting steps short.
TEST(PathDistanceForwardIterator, AdvancingPastTheEndReportsTheExcess) {
    PathDistanceForwardIterator it(MakePathLine({0, 0}, {10, 0}), false, 3.4028235e38f, 1.0f, 0.01f);
    float remaining = 0;
    EXPECT_EQ(it.AdvanceBy(4, remaining), Result::Stepped);
    EXPECT_NEAR(it.LengthSoFar(), 4, 1e-4);
    EXPECT_EQ(it.AdvanceBy(20, remaining), Result::Ended);
    // After the first 4 units 6 are left, so 20 - 6 = 14 go unused.
    EXPECT_NEAR(remaining, 14, 1e-3);
    EXPECT_TRUE(it.Ended());
    EXPECT_EQ(it.AdvanceBy(1, remaining), Result::Ended);
}

TEST(PathDistanceForwardIterator, ClosedPathGetsALoopBackWhenEndsDiffer) {
    std::vector<BezierPathSegment> square{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};
    // With both controls on the start point, each curve stays on the straight line to the next
    // corner.
    for (auto& s : square) s.P1 = s.P2 = s.P0; // straight
    PathDistanceForwardIterator closed(square, true, 3.4028235e38f, 1.0f, 0.01f);
    // The last entry of a path gives just its end point, so four entries are three edges. Closing
    // from (0,10) to (0,0) appends an entry and makes four edges.
    EXPECT_EQ(closed.Segments().size(), 5u);
    PathDistanceForwardIterator open(square, false, 3.4028235e38f, 1.0f, 0.01f);
    EXPECT_EQ(open.Segments().size(), 4u);
    int newSegments = 0;
    float remaining;
    while (!closed.Ended())
        if (closed.AdvanceBy(3, remaining) == Result::NewSegment) ++newSegments;
    // Four edges have three borders between them; reaching the end reports Ended, not NewSegment.
    EXPECT_EQ(newSegments, 3);
}

TEST(PathDistanceForwardIterator, RejectsPathsWithoutSegments) {
    // A single entry is an end point with no edge to walk.
    EXPECT_THROW(PathDistanceForwardIterator({{{0, 0}}}, false, 1, 1, 0.01f), std::invalid_argument);
}

TEST(PathDistanceForwardIterator, ZeroStepSizeStillReachesTheEnd) {
    // A default-constructed options record has a sampling step of 0; the walk must not stall.
    PathDistanceForwardIterator it(MakePathLine({0, 0}, {1, 0}), false, 3.4028235e38f, 1.0f, 0.0f);
    float remaining;
    int calls = 0;
    // The cap turns a stalled walk into a failed check instead of an endless loop.
    while (!it.Ended() && calls < 10) {
        it.AdvanceBy(10, remaining);
        ++calls;
    }
    EXPECT_TRUE(it.Ended());
}

TEST(PathDistanceForwardIterator, StopsEarlyWhereTheCurveBends) {
    BezierSegment bend{{0, 0}, {10, 0}, {10, 0}, {10, 10}};
    PathDistanceForwardIterator strict(BezierSegmentToPath(bend), false, 0.0001f, 0.999f, 0.01f);
    float remaining;
    // The curve is shorter than 20 units, so a request for 100 would report Ended if the bend
    // limits did not cut it short.
    EXPECT_EQ(strict.AdvanceBy(100, remaining), Result::Stepped);
    EXPECT_GT(remaining, 0); // stopped at a bend, units left over
}
