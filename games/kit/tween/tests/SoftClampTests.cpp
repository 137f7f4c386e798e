// The soft clamps: SoftClamp's easing toward the clamped target, and SoftClampPositional passing
// values through inside the dampened band and bending them toward the bounds beyond it, checked in
// the band, at its joins and far outside (never past a bound).
#include "games/kit/tween/SoftClamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GamesKit {
namespace {

TEST(SoftClamp, EasesTowardTheClampedTargetByItsDistanceFromTheBoundAhead) {
    struct Case {
        float value, target, min, max, d, expected;
    };
    const Case cases[] = {
        {5, 20, 0, 10, 2, 5},   // clamped target at the bound ahead: no move
        {5, 8, 0, 10, 4, 6.5f}, // 2 from the bound of 4: half way
        {5, 6, 0, 10, 4, 6},    // 4 or more from it: straight there
        {5, 2, 0, 10, 4, 3.5f}, // heading down: the lower bound counts
        {5, -3, 0, 10, 4, 5},   // clamped to the lower bound: no move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " toward " << c.target);
        EXPECT_FLOAT_EQ(SoftClamp(c.value, c.target, {c.min, c.max}, c.d), c.expected);
    }
}

TEST(SoftClamp, PositionalPassesTheBandAndBendsTowardTheBoundsBeyond) {
    const engine::Vector2 bounds(0, 10);
    for (float t : {1.0f, 3.5f, 9.0f}) EXPECT_FLOAT_EQ(SoftClampPositional(t, bounds, 1.0f), t);
    // Past the joins the curve goes on with slope 1 and then flattens toward the bound.
    EXPECT_NEAR(SoftClampPositional(0.99f, bounds, 1.0f), 0.99f, 1e-4f);
    const float half = SoftClampPositional(0.0f, bounds, 1.0f);
    EXPECT_NEAR(half, std::exp(-1.0f), 1e-6f) << "one distance beyond the join";
    const float far = SoftClampPositional(-100.0f, bounds, 1.0f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LT(far, 1e-6f) << "just above the lower bound, never below";
    EXPECT_LE(SoftClampPositional(1000.0f, bounds, 1.0f), 10.0f);
    EXPECT_GT(SoftClampPositional(1000.0f, bounds, 1.0f), 9.999f);
    // Two distances: 2 at the bottom, 0.5 at the top.
    EXPECT_FLOAT_EQ(SoftClampPositional(2.0f, bounds, engine::Vector2(2, 0.5f)), 2.0f);
    EXPECT_FLOAT_EQ(SoftClampPositional(9.5f, bounds, engine::Vector2(2, 0.5f)), 9.5f);
    EXPECT_NEAR(SoftClampPositional(10.0f, bounds, engine::Vector2(2, 0.5f)), 10.0f - 0.5f * std::exp(-1.0f), 1e-5f);
}

} // namespace
} // namespace GamesKit
