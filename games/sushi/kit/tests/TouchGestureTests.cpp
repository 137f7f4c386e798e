// The stroke classifier: strokes drawn as points in viewport units, judged after every point.
#include "games/sushi/kit/TouchGestureResolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Maroki {
namespace {

// Steps of one length, each turned by `turn` degrees from the one before, from `heading`.
std::vector<engine::Vector2> GestureStroke(engine::Vector2 from, float heading, float turn, float step, int points) {
    // The start counts as one of the points, so `points` = 10 gives nine steps. Zero or a negative
    // count still returns the start alone.
    std::vector<engine::Vector2> out{from};
    float a = heading;
    for (int i = 1; i < points; ++i) {
        // The heading is kept in degrees and converted for each step, because std::cos and
        // std::sin take radians.
        const float r = a * 3.14159265f / 180.0f;
        from += engine::Vector2(std::cos(r), std::sin(r)) * step;
        out.push_back(from);
        // Turned only after the point is stored, so the first step runs along `heading` itself.
        // From 0 with a turn of 20, ten points have steps heading 0, 20, 40 and so on up to 160
        // degrees.
        a += turn;
    }
    return out;
}

TEST(TouchGestureResolverTest, StrokesAreJudgedByHowTheirStepsTurn) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> points;
        TouchGestureType type;
    } cases[] = {
        {"one point", {{0.5f, 0.5f}}, TouchGestureType::None},
        {"ten steps to the right", GestureStroke({0.1f, 0.5f}, 0.0f, 0.0f, 0.05f, 10), TouchGestureType::Horizontal},
        {"ten steps to the left", GestureStroke({0.9f, 0.5f}, 180.0f, 0.0f, 0.05f, 10), TouchGestureType::Horizontal},
        {"ten steps up", GestureStroke({0.5f, 0.1f}, 90.0f, 0.0f, 0.05f, 10), TouchGestureType::Vertical},
        {"each step turns 20 degrees", GestureStroke({0.5f, 0.2f}, 0.0f, 20.0f, 0.05f, 10), TouchGestureType::Circular},
        {"a longer circle wraps the ring", GestureStroke({0.5f, 0.2f}, 0.0f, 20.0f, 0.05f, 25),
         TouchGestureType::Circular},
        {"a zig-zag turns back each step",
         {{0.1f, 0.5f}, {0.2f, 0.5f}, {0.1f, 0.5f}, {0.2f, 0.5f}, {0.1f, 0.5f}},
         TouchGestureType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new resolver for each case keeps the points of one stroke out of the next. The steps
        // are 0.05 or 0.1 long, well above the 0.02 minimum, which is why every point must be
        // accepted.
        TouchGestureResolver resolver(0.02f, 10);
        for (const auto& p : c.points) EXPECT_TRUE(resolver.TryAddGesturePoint(p));
        EXPECT_EQ(resolver.GetCurrentTouchGestureType(), c.type);
    }
}

TEST(TouchGestureResolverTest, ShortStepsAreRefusedExceptTheFirstAfterAReset) {
    TouchGestureResolver resolver(0.02f, 10);
    EXPECT_EQ(resolver.addMemoryPointMinDistance, 0.02f);
    EXPECT_EQ(resolver.circularFilterSensitivity, 0.2f);
    EXPECT_TRUE(resolver.TryAddGesturePoint({0.5f, 0.5f}));
    EXPECT_FALSE(resolver.TryAddGesturePoint({0.51f, 0.5f})) << "closer than the minimum step";
    EXPECT_FALSE(resolver.TryAddGesturePoint({0.5f, 0.515f})) << "nor in any other direction";
    EXPECT_TRUE(resolver.TryAddGesturePoint({0.53f, 0.5f}));
    // Continues from 0.53 in steps of 0.03, from 0.56 at i = 2 to 0.77 at i = 9. With the two
    // accepted before, that makes ten points in a line; the two refused ones must not disturb the
    // verdict.
    for (int i = 2; i < 10; ++i) resolver.TryAddGesturePoint({0.5f + 0.03f * static_cast<float>(i), 0.5f});
    EXPECT_EQ(resolver.GetCurrentTouchGestureType(), TouchGestureType::Horizontal);

    resolver.ResetGesturePoints();
    EXPECT_EQ(resolver.GetCurrentTouchGestureType(), TouchGestureType::None);
    // This is the very place of the last accepted point, a step of zero length that would be
    // refused without the reset.
    EXPECT_TRUE(resolver.TryAddGesturePoint(resolver.lastGestureAdded.position))
        << "the first point after a reset is taken however close";
    EXPECT_FLOAT_EQ(resolver.lastGestureAdded.distance, 0.0f);
}

TEST(TouchGestureResolverTest, AnglesAreMeasuredFromTheSecondPointIntoZeroTo360) {
    struct Case {
        engine::Vector2 a, b;
        float degrees;
    } cases[] = {{{1, 0}, {0, 0}, 0.0f},
                 {{0, 1}, {0, 0}, 90.0f},
                 {{-1, 0}, {0, 0}, 180.0f},
                 {{0, -1}, {0, 0}, 270.0f},
                 {{0, 0}, {1, 1}, 225.0f}};
    // The angle is that of a - b, counter-clockwise from +x. The last row gives (-1, -1), which is
    // 225 degrees and not -135, since results stay in 0 to 360.
    for (const auto& c : cases) EXPECT_NEAR(TouchGestureResolver::GetAngleDegrees(c.a, c.b), c.degrees, 1e-3f);
}

} // namespace
} // namespace Maroki
