// MathUtil: angle wrapping, signed angles, Bezier ends and the coordinate conversions.
#include "framework/core/Utils/Math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector3;
using VumoUtils::MathUtil;

TEST(MathUtil, AnglesWrapIntoTheirRanges) {
    struct Case {
        float in, wrapped, positive;
    };
    for (Case c : {Case{540, 180, 180}, Case{-180, 180, 180}, Case{0, 0, 360}, Case{-90, -90, 270}, Case{360, 0, 360},
                   Case{181, -179, 181}}) {
        EXPECT_FLOAT_EQ(MathUtil::WrappedAngle(c.in), c.wrapped) << c.in;
        EXPECT_FLOAT_EQ(MathUtil::PositiveAngle(c.in), c.positive) << c.in;
    }
    EXPECT_FALSE(std::signbit(MathUtil::WrappedAngle(-360.0f))) << "no negative zero";
    EXPECT_FLOAT_EQ(MathUtil::WrappedPeriodic(7.0f, 4.0f), -1.0f);
    EXPECT_FLOAT_EQ(MathUtil::WrappedPeriodic(7.0f, -4.0f, 10.0f), 11.0f);
}

TEST(MathUtil, SignedAnglesFollowTheAxis) {
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f);
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(Vector3(0, 1, 0), Vector3(1, 0, 0)), -90.0f);
    EXPECT_EQ(MathUtil::SignedAngle(Vector3(1, 0, 0), Vector3(3, 0, 0)), 0.0f);
    EXPECT_EQ(MathUtil::SignedAngle(Vector3(0, 0, 0), Vector3(3, 0, 0)), 0.0f);
}

TEST(MathUtil, BezierEndsAndCoordinates) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 0);
    EXPECT_EQ(MathUtil::Bezier(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(MathUtil::Bezier(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(MathUtil::Bezier(p0, p1, p2, 1.0f), p2);
    EXPECT_TRUE(engine::ApproximatelyEqual(MathUtil::BezierTangent(p0, p1, p2, p3, 0.0f), 3.0f * (p1 - p0)));

    auto c = MathUtil::PolarToCartesian({2.0f, engine::Mathf::PI / 2});
    EXPECT_NEAR(c.x, 0.0f, 1e-6f);
    EXPECT_NEAR(c.y, 2.0f, 1e-6f);
    auto s = MathUtil::CartesianToSpherical(MathUtil::SphericalToCartesian(3.0f, 0.5f, 1.0f));
    EXPECT_NEAR(s.Radius, 3.0f, 1e-5f);
    EXPECT_NEAR(s.Theta, 0.5f, 1e-5f);
    EXPECT_NEAR(s.Phi, 1.0f, 1e-5f);
    EXPECT_NEAR(MathUtil::Gaussian01(0.0f), 1.0f / MathUtil::SQRT_TWO_PI, 1e-7f);
    const float sign = MathUtil::RandomSign();
    EXPECT_TRUE(sign == 1.0f || sign == -1.0f);
}
