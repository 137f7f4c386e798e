// The nature game's easing equations: every family checked in its middle as well as at its ends
// against the published (t, b, c, d) formulas, and the points where this game's set differs from
// the framework's curves (split-form SineEaseInOut, Elastic without a start case, exact Expo ends,
// OutIn through the half-way value).
#include "games/nature/base/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Feldra {
namespace {

using EaseFn = float (*)(float, float, float, float);

TEST(FeldraEase, FamiliesFollowTheirFormulasInTheMiddleAndAtTheEnds) {
    const float b = 2.0f, c = 3.0f, d = 4.0f;
    // Unit-change shapes on u = t / d.
    struct Case {
        const char* name;
        EaseFn fn;
        float (*shape)(float u);
    };
    const Case cases[] = {
        {"Linear", &Ease::Linear, [](float u) { return u; }},
        {"QuadEaseIn", &Ease::QuadEaseIn, [](float u) { return u * u; }},
        {"QuadEaseOut", &Ease::QuadEaseOut, [](float u) { return -u * (u - 2); }},
        {"CubicEaseIn", &Ease::CubicEaseIn, [](float u) { return u * u * u; }},
        {"CubicEaseOut", &Ease::CubicEaseOut, [](float u) { return (u - 1) * (u - 1) * (u - 1) + 1; }},
        {"QuartEaseIn", &Ease::QuartEaseIn, [](float u) { return u * u * u * u; }},
        {"QuintEaseIn", &Ease::QuintEaseIn, [](float u) { return u * u * u * u * u; }},
        {"SineEaseIn", &Ease::SineEaseIn, [](float u) { return 1 - std::cos(u * 3.14159265f / 2); }},
        {"SineEaseOut", &Ease::SineEaseOut, [](float u) { return std::sin(u * 3.14159265f / 2); }},
        {"CircEaseIn", &Ease::CircEaseIn, [](float u) { return -(std::sqrt(1 - u * u) - 1); }},
        {"CircEaseOut", &Ease::CircEaseOut, [](float u) { return std::sqrt(1 - (u - 1) * (u - 1)); }},
        {"BackEaseIn", &Ease::BackEaseIn, [](float u) { return u * u * (2.70158f * u - 1.70158f); }},
        {"BackEaseOut", &Ease::BackEaseOut,
         [](float u) { return (u - 1) * (u - 1) * (2.70158f * (u - 1) + 1.70158f) + 1; }},
        {"ExpoEaseIn", &Ease::ExpoEaseIn, [](float u) { return u == 0 ? 0.0f : std::pow(2.0f, 10 * (u - 1)); }},
        {"BounceEaseOut", &Ease::BounceEaseOut,
         [](float u) {
             if (u < 1 / 2.75f) return 7.5625f * u * u;
             if (u < 2 / 2.75f) return 7.5625f * (u - 1.5f / 2.75f) * (u - 1.5f / 2.75f) + 0.75f;
             if (u < 2.5f / 2.75f) return 7.5625f * (u - 2.25f / 2.75f) * (u - 2.25f / 2.75f) + 0.9375f;
             return 7.5625f * (u - 2.625f / 2.75f) * (u - 2.625f / 2.75f) + 0.984375f;
         }},
        // The split form: a quarter sine to the half, a quarter cosine after it.
        {"SineEaseInOut", &Ease::SineEaseInOut,
         [](float u) {
             const float t = u * 2;
             return t < 1 ? 0.5f * std::sin(3.14159265f * t / 2) : -0.5f * (std::cos(3.14159265f * (t - 1) / 2) - 2);
         }},
        {"BackEaseInOut", &Ease::BackEaseInOut,
         [](float u) {
             const float s = 1.70158f * 1.525f, t = u * 2;
             if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
             const float q = t - 2;
             return 0.5f * (q * q * ((s + 1) * q + s) + 2);
         }},
    };
    for (const Case& k : cases) {
        for (float u : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f}) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(u));
            EXPECT_NEAR(k.fn(u * d, b, c, d), b + c * k.shape(u), 2e-5f * 8);
        }
    }
}

TEST(FeldraEase, PointsWhereThisGamesEquationsDiffer) {
    const float d = 2.0f;
    struct Case {
        const char* name;
        float got;
        float expected;
        float tolerance; // 0: exactly
    };
    const Case cases[] = {
        // The split SineEaseInOut at a quarter: sin(pi/4) / 2, not the cosine form's 0.1464.
        {"SineEaseInOut(d/4)", Ease::SineEaseInOut(0.5f, 0, 1, d), 0.35355339f, 1e-6f},
        {"ElasticEaseOut(d) is b + c", Ease::ElasticEaseOut(d, 5, 3, d), 8.0f, 0},
        {"ElasticEaseIn(d) is b + c", Ease::ElasticEaseIn(d, 5, 3, d), 8.0f, 0},
        {"ElasticEaseInOut(d) is b + c", Ease::ElasticEaseInOut(d, 5, 3, d), 8.0f, 0},
        // No start case: a tiny fraction of c away from b (-c 2^-10 sin(-1.075 * 2pi / 0.3) = -c / 2048).
        {"ElasticEaseIn(0) is off b", Ease::ElasticEaseIn(0, 0, 1, d), -0.00048828125f, 1e-7f},
        {"ExpoEaseIn(0) is b", Ease::ExpoEaseIn(0, 5, 3, d), 5.0f, 0},
        // Just after the start it is on the curve, not snapped to b.
        {"ExpoEaseIn(tiny)", Ease::ExpoEaseIn(0.00005f, 0, 1, d), std::pow(2.0f, 10.0f * (0.000025f - 1.0f)), 1e-7f},
        {"ExpoEaseOut(d) is b + c", Ease::ExpoEaseOut(d, 5, 3, d), 8.0f, 0},
        {"ExpoEaseInOut(0) is b", Ease::ExpoEaseInOut(0, 5, 3, d), 5.0f, 0},
        {"ExpoEaseInOut(d) is b + c", Ease::ExpoEaseInOut(d, 5, 3, d), 8.0f, 0},
        // Back overshoots its end by the 1.70158 rule: 0.04 (2.70158 (-0.2) + 1.70158) + 1.
        {"BackEaseOut(0.8 d)", Ease::BackEaseOut(0.8f * d, 0, 1, d), 1.0464506f, 1e-6f},
        {"BackEaseIn(0.5 d) swings back", Ease::BackEaseIn(0.5f * d, 0, 1, d), -0.0876975f, 1e-6f},
        {"CubicEaseIn(p)", Ease::CubicEaseIn(0.5f), 0.125f, 0},
        {"CubicEaseOut(p)", Ease::CubicEaseOut(0.5f), 0.875f, 0},
        // c - BounceEaseOut(d - t): 1 - (7.5625 (0.5 - 1.5/2.75)^2 + 0.75).
        {"BounceEaseIn(d/2)", Ease::BounceEaseIn(1, 0, 1, d), 0.234375f, 1e-6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tolerance == 0) {
            EXPECT_EQ(c.got, c.expected);
        } else {
            EXPECT_NEAR(c.got, c.expected, c.tolerance);
        }
    }
}

TEST(FeldraEase, OutInRunsOutThenInThroughTheHalfwayValue) {
    const float b = 1.0f, c = 4.0f, d = 2.0f;
    struct Family {
        const char* name;
        EaseFn outIn, out, in;
    };
    const Family families[] = {
        {"Quad", &Ease::QuadEaseOutIn, &Ease::QuadEaseOut, &Ease::QuadEaseIn},
        {"Cubic", &Ease::CubicEaseOutIn, &Ease::CubicEaseOut, &Ease::CubicEaseIn},
        {"Quart", &Ease::QuartEaseOutIn, &Ease::QuartEaseOut, &Ease::QuartEaseIn},
        {"Quint", &Ease::QuintEaseOutIn, &Ease::QuintEaseOut, &Ease::QuintEaseIn},
        {"Sine", &Ease::SineEaseOutIn, &Ease::SineEaseOut, &Ease::SineEaseIn},
        {"Expo", &Ease::ExpoEaseOutIn, &Ease::ExpoEaseOut, &Ease::ExpoEaseIn},
        {"Circ", &Ease::CircEaseOutIn, &Ease::CircEaseOut, &Ease::CircEaseIn},
        {"Elastic", &Ease::ElasticEaseOutIn, &Ease::ElasticEaseOut, &Ease::ElasticEaseIn},
        {"Bounce", &Ease::BounceEaseOutIn, &Ease::BounceEaseOut, &Ease::BounceEaseIn},
        {"Back", &Ease::BackEaseOutIn, &Ease::BackEaseOut, &Ease::BackEaseIn},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // Elastic's In starts its tiny fraction (1/2048 of its half change) off its begin.
        const bool elastic = std::string(f.name) == "Elastic";
        EXPECT_NEAR(f.outIn(d / 2, b, c, d), b + c / 2, elastic ? c / 2 / 2048 + 1e-5f : 1e-5f);
        EXPECT_FLOAT_EQ(f.outIn(0.3f, b, c, d), f.out(0.6f, b, c / 2, d));
        EXPECT_FLOAT_EQ(f.outIn(1.7f, b, c, d), f.in(1.4f, b + c / 2, c / 2, d));
    }
    EXPECT_EQ(Ease::QuadEaseOutIn(1.0f, 0, 1, 2.0f), 0.5f);
}

} // namespace
} // namespace Feldra
