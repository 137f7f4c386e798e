// Easing curves: the ends of every family and form, the clamped linear family, the tolerant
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
