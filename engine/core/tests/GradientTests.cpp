// Gradients between and beyond their keys, and the values particle systems draw from
// (MinMaxCurve, MinMaxGradient) in each mode, with their multipliers.
#include "engine/core/Gradient.h"
#include "engine/core/MinMaxCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// Evaluates gradients and particle values at chosen points and compares them with results worked
// out by hand. Each test walks a table of cases, and colours go through one helper that allows a
// small error per channel. For the particle values, t is the place along a curve or gradient and
// lerp the mix between two alternatives.
void ExpectColor(const Color& a, const Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

} // namespace

TEST(GradientTest, BlendsOrHoldsBetweenKeysAndHoldsTheEndsBeyond) {
    // Keys given out of order are sorted.
    Gradient g({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}}, {{1, 0.2f}, {0, 0.6f}});
    struct Case {
        GradientMode mode;
        float t;
        Color expected;
    };
    // Colour and alpha keys are read separately. Blend at 0.25 is halfway from red at 0 to green
    // at 0.5, while alpha falls from 1 at 0.2 to 0 at 0.6, giving 1 - 0.05 / 0.4 = 0.875. Fixed
    // takes the next key's value: at 0.1 that is green with the alpha key at 0.2.
    const Case cases[] = {
        {GradientMode::Blend, -1.0f, {1, 0, 0, 1}},
        {GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0.875f}},
        {GradientMode::Blend, 0.75f, {0, 0.5f, 0.5f, 0}},
        {GradientMode::Blend, 2.0f, {0, 0, 1, 0}},
        {GradientMode::Fixed, 0.25f, {0, 1, 0, 0}},
        {GradientMode::Fixed, 0.1f, {0, 1, 0, 1}},
        {GradientMode::Blend, std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}}, // the first keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        g.mode = c.mode;
        ExpectColor(g.Evaluate(c.t), c.expected);
    }
    ExpectColor(Gradient().Evaluate(0.5f), Color::white());
    ExpectColor(Gradient::Between(Color(0, 0, 0, 0), Color(1, 1, 1, 1)).Evaluate(0.25f), {0.25f, 0.25f, 0.25f, 0.25f});
}

TEST(GradientTest, ParticleValuesInEachModeAndTheirMultipliers) {
    const AnimationCurve up = AnimationCurve::Linear(0, 0, 1, 1), down = AnimationCurve::Linear(0, 4, 1, 2);
    struct Case {
        const char* what;
        MinMaxCurve value;
        float t, lerp, expected;
        float multiplier;      // as read
        float afterSet, setTo; // Evaluate(t, lerp) after SetMultiplier(setTo)
    };
    // For two curves at t 0.5, up gives 0.5 and down gives 3; their even mix 1.75 times 0.5 is
    // 0.875. Two constants report the upper one, 3, as multiplier, and setting 6 scales both, so
    // 1.5 becomes 3.
    const Case cases[] = {
        {"a constant", 3.0f, 0.5f, 0.9f, 3, 3, 6, 6},
        {"two constants", MinMaxCurve(1.0f, 3.0f), 0.5f, 0.25f, 1.5f, 3, 3, 6},
        {"a curve", MinMaxCurve(2.0f, up), 0.25f, 0.9f, 0.5f, 2, 1, 4},
        {"two curves", MinMaxCurve(0.5f, up, down), 0.5f, 0.5f, 0.875f, 0.5f, 1.75f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, as the table is const and SetMultiplier changes the value.
        MinMaxCurve v = c.value;
        EXPECT_FLOAT_EQ(v.Evaluate(c.t, c.lerp), c.expected);
        EXPECT_FLOAT_EQ(v.multiplier(), c.multiplier);
        v.SetMultiplier(c.setTo);
        EXPECT_FLOAT_EQ(v.Evaluate(c.t, c.lerp), c.afterSet);
    }

    const Gradient fade = Gradient::Between(Color(1, 1, 1, 1), Color(0, 0, 0, 0));
    struct ColorCase {
        const char* what;
        MinMaxGradient value;
        float t, lerp;
        Color expected;
    };
    // Two colours ignore t: a quarter of the way from red to blue is (0.75, 0, 0.25). Two
    // gradients are each read at t first and then mixed by lerp.
    const ColorCase colors[] = {
        {"a colour", Color(0.1f, 0.2f, 0.3f, 0.4f), 0.7f, 0.2f, {0.1f, 0.2f, 0.3f, 0.4f}},
        {"two colours", MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1)), 0.7f, 0.25f, {0.75f, 0, 0.25f, 1}},
        {"a gradient", MinMaxGradient(fade), 0.25f, 0.9f, {0.75f, 0.75f, 0.75f, 0.75f}},
        {"two gradients",
         MinMaxGradient(fade, Gradient::Between(Color(1, 0, 0, 1), Color(1, 0, 0, 1))),
         0.5f,
         0.5f,
         {0.75f, 0.25f, 0.25f, 0.75f}},
    };
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.what);
        ExpectColor(c.value.Evaluate(c.t, c.lerp), c.expected);
    }
    MinMaxGradient random(fade);
    // In this mode lerp picks the place on the gradient instead of t: at t 0 the fade would give
    // 1, but lerp 0.5 gives 0.5.
    random.mode = ParticleSystemGradientMode::RandomColor;
    ExpectColor(random.Evaluate(0.0f, 0.5f), {0.5f, 0.5f, 0.5f, 0.5f});
}
