// Toolkit constants, tessellation options, polygon-list bounds and the scene walks.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "vector/VectorUtils.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

TEST(VectorUtils, ConstantsHaveTheirExactValues) {
    // The float is compared by its bits, which pins the exact value that clamped settings fall
    // back to.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Epsilon), 0x358637BDu);
    // This is the area of one fixed-point step squared at 100000 steps per unit, so it turns a
    // clip path's area into square units.
    EXPECT_EQ(TinyPolygonAreaConversion, 1e-10);
}

TEST(TessellationOptions, SettersClampAndKeepDerivedValues) {
    TessellationOptions o;
    EXPECT_EQ(o.SamplingStepSize(), 0.0f); // default-constructed: all zero
    o.SetMaxTanAngleDeviation(0);
    EXPECT_EQ(o.MaxTanAngleDeviation(), 0.000001f);
    // The cosine of a millionth of a radian differs from 1 by about 5e-13, less than a float can
    // show.
    EXPECT_EQ(o.MaxTanAngleDeviationCosine(), 1.0f);
    o.SetMaxTanAngleDeviation(3);
    EXPECT_EQ(o.MaxTanAngleDeviation(), 1.5707964f);
    // The upper limit is a quarter turn. As a float it lies slightly above the true value, so its
    // cosine is slightly negative instead of zero.
    EXPECT_NEAR(o.MaxTanAngleDeviationCosine(), -4.371139e-08f, 1e-12);
    o.SetMaxCordDeviation(-2);
    EXPECT_EQ(o.MaxCordDeviation(), 0.0f);
    o.SetMaxCordDeviation(0.5f);
    EXPECT_EQ(o.MaxCordDeviationSquared(), 0.25f);
    o.SetMaxCordDeviation(3.4028235e38f);
    // Squaring the largest float would overflow to infinity, so that value is kept as its own
    // square.
    EXPECT_EQ(o.MaxCordDeviationSquared(), 3.4028235e38f); // switches the chord test off
    o.SetSamplingStepSize(5);
    EXPECT_EQ(o.SamplingStepSize(), 1.0f);
    o.SetSamplingStepSize(0);
    // A step of zero is raised to Epsilon, so a loop advancing by it still moves.
    EXPECT_EQ(o.SamplingStepSize(), Epsilon);
}

TEST(VectorUtils, PolygonListBoundsReplaceTheFirstZeroRect) {
    PolygonList list{{{0, 0}, {0, 0}}, {{3, 4}, {5, 6}}};
    // Had the zero rectangle of the first polygon been merged in, the result would have started at
    // the origin and measured 5 by 6.
    EXPECT_EQ(Bounds(list), RectLong(3, 4, 2, 2));
    EXPECT_EQ(Bounds(PolygonList{}), RectLong::zero());
    EXPECT_EQ(Bounds(Polygon{}), RectLong::zero());
    // A single point has no size but still counts: it stretches the right side from 1 to 4, giving
    // a width of 5.
    EXPECT_EQ(Bounds(PolygonList{{{-1, -1}, {1, 1}}, {{4, 0}}}), RectLong(-1, -1, 5, 2));
}

TEST(VectorUtils, WorldTransformedWalkAccumulatesInPreOrder) {
    auto root = std::make_shared<SceneNode>();
    auto a = std::make_shared<SceneNode>();
    auto b = std::make_shared<SceneNode>();
    auto c = std::make_shared<SceneNode>();
    root->SetTransform(Matrix2D::Translate({1, 0}));
    a->SetTransform(Matrix2D::Scale({2, 2}));
    b->SetTransform(Matrix2D::Translate({0, 5}));
    root->Children() = {a, c};
    a->Children() = {b};
    // Nodes not in the map count as fully opaque, so b ends at 0.5 * 0.5 = 0.25 while c keeps the
    // root's 0.5.
    NodeOpacityMap opacities{{root.get(), 0.5f}, {b.get(), 0.5f}};

    auto recs = WorldTransformedSceneNodes(root, &opacities);
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(recs[0].Node, root);
    EXPECT_EQ(recs[0].Parent, root); // the root names itself as parent
    EXPECT_EQ(recs[0].WorldOpacity, 0.5f);
    EXPECT_EQ(recs[2].Node, b);
    EXPECT_EQ(recs[2].Parent, a);
    EXPECT_EQ(recs[2].WorldOpacity, 0.25f);
    EXPECT_EQ(recs[2].WorldTransform.MultiplyPoint({0, 0}), glm::vec2(1, 10)); // T(1,0)·S(2)·T(0,5)
    EXPECT_EQ(recs[3].Node, c);
    EXPECT_EQ(recs[3].WorldOpacity, 0.5f);

    auto plain = SceneNodes(root);
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[1], a);
    EXPECT_EQ(plain[2], b);
}
