// The cubic easing equations and the Bezier point: the curves' values on a table of times (before,
// inside and past the duration, with a start and change other than 0 and 1), the capped progress a
// timed move loops on, durations that cannot be divided by, and the arc of a jump.
#include "games/kit/tween/CubicBezier.h"
#include "games/kit/tween/CubicEasing.h"

#include <gtest/gtest.h>

#include <limits>

namespace GamesKit {
namespace {

using Kind = CubicEasing::Kind;

TEST(KitCubicEasing, CurvesFollowTheirEquationsInsideAndPastTheDuration) {
    struct Case {
        Kind kind;
        float t, b, c, d;
        float expected;
    };
    const Case cases[] = {
        // ease-in: t³
        {Kind::In, 0.0f, 0.0f, 1.0f, 2.0f, 0.0f},
        {Kind::In, 1.0f, 0.0f, 1.0f, 2.0f, 0.125f},
        {Kind::In, 2.0f, 0.0f, 1.0f, 2.0f, 1.0f},
        {Kind::In, 3.0f, 0.0f, 1.0f, 2.0f, 3.375f},
        {Kind::In, 1.0f, 10.0f, -4.0f, 2.0f, 9.5f},
        // ease-out: (t - 1)³ + 1
        {Kind::Out, 0.0f, 0.0f, 1.0f, 2.0f, 0.0f},
        {Kind::Out, 1.0f, 0.0f, 1.0f, 2.0f, 0.875f},
        {Kind::Out, 2.0f, 0.0f, 1.0f, 2.0f, 1.0f},
        {Kind::Out, 3.0f, 0.0f, 1.0f, 2.0f, 1.125f},
        {Kind::Out, 1.0f, 10.0f, -4.0f, 2.0f, 6.5f},
        // ease-in-out: 4t³ below the half, (2t - 2)³ / 2 + 1 above
        {Kind::InOut, 0.5f, 0.0f, 1.0f, 2.0f, 0.0625f},
        {Kind::InOut, 1.0f, 0.0f, 1.0f, 2.0f, 0.5f},
        {Kind::InOut, 1.5f, 0.0f, 1.0f, 2.0f, 0.9375f},
        {Kind::InOut, 2.0f, 0.0f, 1.0f, 2.0f, 1.0f},
        {Kind::InOut, 3.0f, 0.0f, 1.0f, 2.0f, 1.5f},
        {Kind::InOut, 0.5f, 2.0f, 8.0f, 2.0f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " at t " << c.t << " b " << c.b
                                          << " c " << c.c << " d " << c.d);
        EXPECT_NEAR(CubicEasing::Ease(c.kind, c.t, c.b, c.c, c.d), c.expected, 1e-5f);
    }
    EXPECT_FLOAT_EQ(CubicEasing::EaseIn(1.0f, 0.0f, 1.0f, 2.0f), 0.125f);
    EXPECT_FLOAT_EQ(CubicEasing::EaseOut(1.0f, 0.0f, 1.0f, 2.0f), 0.875f);
    EXPECT_FLOAT_EQ(CubicEasing::EaseInOut(1.0f, 0.0f, 1.0f, 2.0f), 0.5f);
}

TEST(KitCubicEasing, ProgressIsCappedAtOneAndUndividableDurationsAreOverAtOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Kind kind;
        float elapsed, duration;
        float expected;
    };
    const Case cases[] = {
        {"ease-out half way", Kind::Out, 0.125f, 0.25f, 0.875f},
        {"ease-out past the end stops at 1", Kind::Out, 0.4f, 0.25f, 1.0f},
        {"ease-in-out past the end stops at 1", Kind::InOut, 0.3f, 0.25f, 1.0f},
        {"ease-in long past the end stops at 1", Kind::In, 9.0f, 0.25f, 1.0f},
        {"ease-in at the start", Kind::In, 0.0f, 0.25f, 0.0f},
        {"a zero duration is over at once", Kind::In, 0.0f, 0.0f, 1.0f},
        {"a negative duration is over at once", Kind::Out, 0.1f, -1.0f, 1.0f},
        {"a NaN duration is over at once", Kind::InOut, 0.1f, nan, 1.0f},
        {"a NaN elapsed time ends the move", Kind::Out, nan, 0.25f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CubicEasing::Progress(c.kind, c.elapsed, c.duration), c.expected, 1e-5f);
    }
}

TEST(KitCubicBezier, PointRunsFromTheFirstToTheLastControlPointAlongTheArc) {
    const engine::Vector3 start(0, 0, 0), end(4, 0, 0), up(0, 1, 0);
    const float h = 2.0f;
    // A jump's arc: both inner points lifted by h, so the top is three quarters of h high.
    struct Case {
        float t;
        engine::Vector3 expected;
    };
    const Case cases[] = {{0.0f, start}, {0.5f, {2.0f, 1.5f, 0.0f}}, {1.0f, end}, {0.25f, {0.625f, 1.125f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const engine::Vector3 p = CubicBezierPoint(start, start + up * h, end + up * h, end, c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
    }
}

} // namespace
} // namespace GamesKit
