// Easing curves: the ends and the middle of every family and form, the clamped linear family, the tolerant
// ends of the exponential and elastic families, overshoot defaults and the vector forms.
#include "framework/core/Easing/Back.h"
#include "framework/core/Easing/Bounce.h"
#include "framework/core/Easing/Circular.h"
#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Elastic.h"
#include "framework/core/Easing/Exponential.h"
#include "framework/core/Easing/Linear.h"
#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Quartic.h"
#include "framework/core/Easing/Quintic.h"
#include "framework/core/Easing/Sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace VumoEasing;

namespace {

struct Curve {
    std::string name;
    float (*fn)(float, float, float);
};

template <class F>
std::vector<Curve> Forms(const std::string& family) {
    return {{family + ".EaseIn", static_cast<float (*)(float, float, float)>(&F::EaseIn)},
            {family + ".EaseOut", static_cast<float (*)(float, float, float)>(&F::EaseOut)},
            {family + ".EaseInOut", static_cast<float (*)(float, float, float)>(&F::EaseInOut)}};
}

std::vector<Curve> AllCurves() {
    std::vector<Curve> all;
    for (auto& list :
         {Forms<Back>("Back"), Forms<Bounce>("Bounce"), Forms<Circular>("Circular"), Forms<Cubic>("Cubic"),
          Forms<Elastic>("Elastic"), Forms<Exponential>("Exponential"), Forms<Linear>("Linear"),
          Forms<Quadratic>("Quadratic"), Forms<Quartic>("Quartic"), Forms<Quintic>("Quintic"), Forms<Sine>("Sine")})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

TEST(Easing, EveryFamilyStartsAtAAndEndsAtB) {
    for (const Curve& c : AllCurves()) {
        EXPECT_NEAR(c.fn(3.0f, 7.0f, 0.0f), 3.0f, 1e-4f) << c.name;
        EXPECT_NEAR(c.fn(3.0f, 7.0f, 1.0f), 7.0f, 1e-4f) << c.name;
    }
}

// The published equations for a unit change over a duration of 1, in double precision, written
// out here on their own so that a wrong curve (a quartic for the quintic, a swapped form) fails.
namespace penner {
constexpr double kPi = 3.14159265358979323846;
double Pow2(double x) { return std::pow(2.0, x); }
double BounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return t -= 1.5 / 2.75, 7.5625 * t * t + 0.75;
    if (t < 2.5 / 2.75) return t -= 2.25 / 2.75, 7.5625 * t * t + 0.9375;
    return t -= 2.625 / 2.75, 7.5625 * t * t + 0.984375;
}
double BounceIn(double t) { return 1 - BounceOut(1 - t); }
double ElasticIn(double t) {
    const double p = 0.3, s = p / 4;
    t -= 1;
    return -(Pow2(10 * t) * std::sin((t - s) * 2 * kPi / p));
}
double ElasticOut(double t) {
    const double p = 0.3, s = p / 4;
    return Pow2(-10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double ElasticInOut(double t) {
    const double p = 0.45, s = p / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5 * Pow2(10 * t) * std::sin((t - s) * 2 * kPi / p);
    return Pow2(-10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5 + 1;
}
double BackIn(double t, double s) { return t * t * ((s + 1) * t - s); }
double BackOut(double t, double s) { return t -= 1, t * t * ((s + 1) * t + s) + 1; }
double BackInOut(double t, double s) {
    s *= 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
// In-out from the in form: the first half is the in curve squeezed, the second its mirror.
template <class F>
double InOutOfPower(double t, F in) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
} // namespace penner

TEST(Easing, EveryFormFollowsItsCurveBetweenTheEnds) {
    using namespace penner;
    auto power = [](int n) { return [n](double t) { return std::pow(t, n); }; };
    auto out = [](auto in) { return [in](double t) { return 1 - in(1 - t); }; };
    auto inOut = [](auto in) { return [in](double t) { return InOutOfPower(t, in); }; };
    auto sineIn = [](double t) { return 1 - std::cos(t * kPi / 2); };
    auto circIn = [](double t) { return 1 - std::sqrt(1 - t * t); };
    auto expoIn = [](double t) { return Pow2(10 * (t - 1)); };
    const double s = Back::DefaultOvershoot;
    struct Reference {
        std::string name;
        std::function<double(double)> unit;
    };
    const std::vector<Reference> references = {
        {"Back.EaseIn", [s](double t) { return BackIn(t, s); }},
        {"Back.EaseOut", [s](double t) { return BackOut(t, s); }},
        {"Back.EaseInOut", [s](double t) { return BackInOut(t, s); }},
        {"Bounce.EaseIn", BounceIn},
        {"Bounce.EaseOut", BounceOut},
        {"Bounce.EaseInOut", [](double t) { return t < 0.5 ? BounceIn(2 * t) / 2 : BounceOut(2 * t - 1) / 2 + 0.5; }},
        {"Circular.EaseIn", circIn},
        {"Circular.EaseOut", out(circIn)},
        {"Circular.EaseInOut", inOut(circIn)},
        {"Cubic.EaseIn", power(3)},
        {"Cubic.EaseOut", out(power(3))},
        {"Cubic.EaseInOut", inOut(power(3))},
        {"Elastic.EaseIn", ElasticIn},
        {"Elastic.EaseOut", ElasticOut},
        {"Elastic.EaseInOut", ElasticInOut},
        {"Exponential.EaseIn", expoIn},
        {"Exponential.EaseOut", out(expoIn)},
        {"Exponential.EaseInOut", inOut(expoIn)},
        {"Linear.EaseIn", power(1)},
        {"Linear.EaseOut", power(1)},
        {"Linear.EaseInOut", power(1)},
        {"Quadratic.EaseIn", power(2)},
        {"Quadratic.EaseOut", out(power(2))},
        {"Quadratic.EaseInOut", inOut(power(2))},
        {"Quartic.EaseIn", power(4)},
        {"Quartic.EaseOut", out(power(4))},
        {"Quartic.EaseInOut", inOut(power(4))},
        {"Quintic.EaseIn", power(5)},
        {"Quintic.EaseOut", out(power(5))},
        {"Quintic.EaseInOut", inOut(power(5))},
        {"Sine.EaseIn", sineIn},
        {"Sine.EaseOut", out(sineIn)},
        {"Sine.EaseInOut", inOut(sineIn)},
    };
    const std::vector<Curve> curves = AllCurves();
    ASSERT_EQ(curves.size(), references.size());
    for (size_t i = 0; i < curves.size(); ++i) {
        ASSERT_EQ(curves[i].name, references[i].name);
        for (double t : {0.1, 0.25, 0.3, 0.5, 0.7, 0.75, 0.9}) {
            const double expected = 3.0 + 4.0 * references[i].unit(t);
            EXPECT_NEAR(curves[i].fn(3.0f, 7.0f, static_cast<float>(t)), expected, 4e-5)
                << curves[i].name << " at " << t;
        }
    }
}

TEST(Easing, OnlyLinearClampsItsProgress) {
    EXPECT_FLOAT_EQ(Linear::EaseIn(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Linear::EaseIn(0, 10, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Linear::EaseInOut(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Quadratic::EaseIn(0, 1, 2.0f), 4.0f);
}

TEST(Easing, ExponentialEndsAreExactWithinTolerance) {
    EXPECT_EQ(Exponential::EaseIn(3, 7, 0.00005f), 3.0f);
    EXPECT_EQ(Exponential::EaseOut(3, 7, 0.99995f), 7.0f);
    EXPECT_EQ(Exponential::EaseInOut(3, 7, 0.99995f), 7.0f);
}

TEST(Easing, ElasticEndsAreExact) {
    EXPECT_EQ(Elastic::EaseOut(2, 5, 1.0f), 5.0f);
    EXPECT_EQ(Elastic::EaseIn(2, 5, 0.0f), 2.0f);
    EXPECT_EQ(Elastic::EaseInOut(2, 5, 1.0f), 5.0f);
    // A zero amplitude and period mean the defaults.
    EXPECT_FLOAT_EQ(Elastic::EaseOut(2, 5, 0.3f, 0.0f, 0.0f), Elastic::EaseOut(2, 5, 0.3f));
}

TEST(Easing, ZeroOvershootMeansTheDefault) {
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_FLOAT_EQ(Back::EaseIn(1, 4, t, 0.0f), Back::EaseIn(1, 4, t));
        EXPECT_FLOAT_EQ(Back::EaseInOut(1, 4, t, 0.0f), Back::EaseInOut(1, 4, t));
    }
    EXPECT_LT(Back::EaseIn(0, 1, 0.2f), 0.0f) << "back swings below the start";
}

TEST(Easing, VectorFormsScaleTheUnitCurve) {
    engine::Vector3 v = Cubic::EaseIn(engine::Vector3(0, 0, 0), engine::Vector3(2, 4, 8), 0.5f);
    EXPECT_FLOAT_EQ(v.x, 0.25f);
    EXPECT_FLOAT_EQ(v.y, 0.5f);
    EXPECT_FLOAT_EQ(v.z, 1.0f);
    engine::Vector3 b = Bounce::EaseOut(engine::Vector3(1, 1, 1), engine::Vector3(3, 1, -1), 0.6f);
    float unit = Bounce::EaseOut(0.0f, 1.0f, 0.6f);
    EXPECT_FLOAT_EQ(b.x, 1.0f + 2.0f * unit);
    EXPECT_FLOAT_EQ(b.y, 1.0f);
    EXPECT_FLOAT_EQ(b.z, 1.0f - 2.0f * unit);
}

} // namespace
