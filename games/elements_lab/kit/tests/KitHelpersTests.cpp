// The lab's small helpers: the easing curves in their middles and at their ends, the vector
// helpers, and the closed Bezier loop's handles, scaling, lengths and evaluation.
#include "games/elements_lab/kit/BezierCurves.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/MathfExt.h"
#include "games/elements_lab/kit/Vec2.h"
#include "games/elements_lab/kit/Vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Zintra {
namespace {

TEST(LabEase, TheCurvesFollowTheirFormulasInTheMiddleAndLandOnTheirEnds) {
    EXPECT_FLOAT_EQ(Ease::CubicEaseIn(0.5f), 0.125f);
    struct Case {
        const char* name;
        float got, want;
    } const cases[] = {
        // c (t / d)^3 + b with b 2, c 3, d 4.
        {"cubic in, middle", Ease::CubicEaseIn(2.0f, 2.0f, 3.0f, 4.0f), 2.0f + 3.0f * 0.125f},
        {"cubic in, end", Ease::CubicEaseIn(4.0f, 2.0f, 3.0f, 4.0f), 5.0f},
        // c (1 - 2^(-10 t / d)) + b, exactly b + c at t = d.
        {"expo out, middle", Ease::ExpoEaseOut(2.0f, 2.0f, 3.0f, 4.0f), 2.0f + 3.0f * (1.0f - std::pow(2.0f, -5.0f))},
        {"expo out, end", Ease::ExpoEaseOut(4.0f, 2.0f, 3.0f, 4.0f), 5.0f},
        {"expo out, start", Ease::ExpoEaseOut(0.0f, 2.0f, 3.0f, 4.0f), 2.0f},
        // The bounce's four arcs, one point inside each (u = t / d).
        {"bounce, first arc", Ease::BounceEaseOut(0.2f, 0.0f, 1.0f, 1.0f), 7.5625f * 0.2f * 0.2f},
        {"bounce, second arc", Ease::BounceEaseOut(0.5f, 0.0f, 1.0f, 1.0f),
         7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
        {"bounce, third arc", Ease::BounceEaseOut(0.85f, 0.0f, 1.0f, 1.0f),
         7.5625f * std::pow(0.85f - 2.25f / 2.75f, 2.0f) + 0.9375f},
        {"bounce, last arc", Ease::BounceEaseOut(0.95f, 0.0f, 1.0f, 1.0f),
         7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.0f) + 0.984375f},
        {"bounce, scaled", Ease::BounceEaseOut(1.0f, 2.0f, 3.0f, 2.0f),
         2.0f + 3.0f * (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
        {"bounce, end", Ease::BounceEaseOut(4.0f, 2.0f, 3.0f, 4.0f), 5.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f) << c.name;
}

TEST(LabVectors, UnitRunsFromUpTowardsRightAndAngleFromRight) {
    // Just below 2 pi, as the gas creature has always spaced its parts by.
    EXPECT_EQ(MathfExt::TAU, 6.28318f);
    EXPECT_LT(MathfExt::TAU, 2.0f * 3.14159265f);
    const engine::Vector2 up = Vec2::Unit(0.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    const engine::Vector2 right = Vec2::Unit(MathfExt::TAU / 4.0f, 3.0f);
    EXPECT_NEAR(right.x, 3.0f, 1e-5f);
    EXPECT_NEAR(right.y, 0.0f, 1e-5f);
    EXPECT_NEAR(Vec2::Angle({0.0f, 2.0f}), 3.14159265f / 2.0f, 1e-6f);
    EXPECT_EQ(Vec2::Swap({1.0f, 2.0f}), engine::Vector2(2.0f, 1.0f));
    EXPECT_EQ(Vec2::New(engine::Vector3(1.0f, 2.0f, 3.0f)), engine::Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vec3::New({1.0f, 2.0f}, 5.0f), engine::Vector3(1.0f, 2.0f, 5.0f));
}

void ExpectNear(const engine::Vector2& got, const engine::Vector2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
}

TEST(LabBezierCurves, HandlesLieOnALineThroughThePointParallelToTheNeighboursMidpoints) {
    // An uneven quad: the handles at a point are its two side midpoints, shifted so that their
    // midpoint is the point itself.
    const std::vector<engine::Vector2> quad = {{0, 1}, {2, 0}, {0, -1}, {-1, 0}};
    BezierCurves bc(quad);
    ASSERT_EQ(bc.Count(), 4);
    struct Case {
        int i;
        engine::Vector2 in, out;
    } const cases[] = {
        // point 0 (0, 1): b = (-0.5, 0.5), c = (1, 0.5), shift (-0.25, 0.5).
        {0, {-0.75f, 1.0f}, {0.75f, 1.0f}},
        // point 1 (2, 0): b = (1, 0.5), c = (1, -0.5), shift (1, 0).
        {1, {2.0f, 0.5f}, {2.0f, -0.5f}},
        // point 3 (-1, 0): b = (-0.5, -0.5), c = (-0.5, 0.5), shift (-0.5, 0).
        {3, {-1.0f, -0.5f}, {-1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        ExpectNear(bc.InHandles()[size_t(c.i)], c.in, "in-handle");
        ExpectNear(bc.OutHandles()[size_t(c.i)], c.out, "out-handle");
    }
    bc.ScaleTangents(1, 2.0f);
    ExpectNear(bc.InHandles()[1], {2.0f, 1.0f}, "scaled in");
    ExpectNear(bc.OutHandles()[1], {2.0f, -1.0f}, "scaled out");
    bc.ScaleTangents(7, 0.0f); // outside the loop: nothing

    // Evaluate: curve floor(at) at at - floor(at); the ends are the points, the middle the cubic.
    engine::Vector2 p;
    bc.Evaluate(1.0f, p);
    ExpectNear(p, {2.0f, 0.0f}, "curve 1 starts at point 1");
    bc.Evaluate(0.5f, p);
    const engine::Vector2 mid =
        0.125f * quad[0] + 0.375f * bc.OutHandles()[0] + 0.375f * bc.InHandles()[1] + 0.125f * quad[1];
    ExpectNear(p, mid, "curve 0 at one half");
    bc.Evaluate(3.9999f, p);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f) << "the last curve closes the loop";
    EXPECT_NEAR(p.y, 1.0f, 1e-3f);

    // Lengths: the control polygons' lengths adding up to the total, the starts their running sums.
    const float total = bc.CalculateRelativeLength();
    EXPECT_GT(total, 0.0f);
    float sum = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bc.RelativeStarts()[i], sum, 1e-6f);
        sum += bc.RelativeLengths()[i];
    }
    EXPECT_NEAR(sum, total, 1e-5f);
    bc.EvaluateRelative(bc.RelativeStarts()[2], p);
    ExpectNear(p, quad[2], "a curve's start fraction is its first point");
    bc.EvaluateRelative(bc.RelativeStarts()[1] + bc.RelativeLengths()[1] * 0.5f, p);
    ExpectNear(p, bc.EvaluateCurve(1, 0.5f), "halfway through a share is the curve's middle");

    // A loop for a count of points is all zero; an empty one evaluates nothing.
    BezierCurves zeros(3);
    EXPECT_EQ(zeros.Points(), std::vector<engine::Vector2>(3, engine::Vector2(0.0f)));
    BezierCurves none(0);
    engine::Vector2 untouched{7.0f, 7.0f};
    none.Evaluate(0.5f, untouched);
    none.EvaluateRelative(0.5f, untouched);
    EXPECT_EQ(untouched, engine::Vector2(7.0f, 7.0f));
}

} // namespace
} // namespace Zintra
