// Gradient sampling and rasterising, rectangle packing and texel encodings.
#include <gtest/gtest.h>

#include <cmath>

#include "vector/Gradients.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {
// Follows gradient data from stops to texels: sampling a colour at an address, finding the radial
// address of a point, rasterising a fill into rows, packing rectangles into an atlas and writing
// or copying raw texels. The two stops differ in red and blue, so comparing those channels shows
// how far a blend has gone.
const Color kStopRed(1, 0, 0, 1), kStopBlue(0, 0, 1, 1);
}

TEST(Gradients, SamplesBlendBetweenStopsAndHoldBeyondThem) {
    std::vector<GradientStop> stops{{kStopRed, 0.2f}, {kStopBlue, 0.8f}};
    struct Case {
        float u;
        Color expected;
    };
    // At 0.5 the blend is (0.5 - 0.2) / (0.8 - 0.2) = 0.5, an even mix. NaN fails every comparison
    // with a stop, so it falls through to the last colour.
    const Case cases[] = {
        {0, kStopRed}, {0.5f, Color(0.5f, 0, 0.5f, 1)}, {0.8f, kStopBlue}, {1, kStopBlue}, {NAN, kStopBlue}};
    for (const auto& c : cases) {
        Color got = SampleGradient(stops, c.u);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.u;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.u;
    }
    EXPECT_EQ(SampleGradient({}, 0.3f), Color::white());
    // Stops closer than Epsilon: no interpolation, the earlier colour.
    std::vector<GradientStop> tight{{kStopRed, 0.5f}, {kStopBlue, 0.5000005f}};
    EXPECT_EQ(SampleGradient(tight, 0.5000002f), kStopRed);
}

TEST(Gradients, RadialAddressFromTheCentre) {
    EXPECT_NEAR(RadialAddress({0.5f, 0.5f}, {0, 0}), 0, 1e-6);
    EXPECT_NEAR(RadialAddress({1, 0.5f}, {0, 0}), 1, 1e-5);
    // The address is the distance from the centre divided by 0.5 and is not clamped: a corner lies
    // sqrt(0.5) away, giving sqrt(2).
    EXPECT_NEAR(RadialAddress({1, 1}, {0, 0}), std::sqrt(2.0f), 1e-5);
    // A ray along y = 5 never meets the unit circle. The miss is reported as NaN, which has to be
    // tested with isnan because NaN equals nothing.
    EXPECT_TRUE(std::isnan(RayUnitCircleFirstHit({5, 5}, {1, 0}).x));
}

TEST(Gradients, RasterizeLinearRowsAndDegenerateWidth) {
    GradientFill g;
    g.SetStops({{kStopRed, 0}, {kStopBlue, 1}});
    // Three columns sample at x / (width - 1), that is 0, 0.5 and 1. Texels are stored row by row,
    // so index 3 starts the second row.
    auto texels = RasterizeGradient(g, 3, 2);
    ASSERT_EQ(texels.size(), 6u);
    EXPECT_EQ(texels[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texels[1], (Color32{128, 0, 128, 255})); // 127.5 rounds to even: 128
    EXPECT_EQ(texels[3], texels[0]);                   // rows repeat
    auto one = RasterizeGradient(g, 1, 1);
    EXPECT_EQ(one[0], (Color32{0, 0, 255, 255})); // 0/0 matches no stop: last colour
}

TEST(Gradients, PackRectsInColumns) {
    auto fa = std::make_shared<GradientFill>(), fb = std::make_shared<GradientFill>();
    glm::vec2 dims;
    // The second item would make the first column 1200 high, so it opens a new one at x = 100. The
    // third goes below it at y = 600 and the last below that, giving a height of 600 + 200 + 2 =
    // 802 and a width of 100 + 50.
    auto items = PackRects({{fa, {100, 600}}, {fb, {50, 600}}, {fa, {30, 200}}, {nullptr, {2, 2}}}, dims);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Position, glm::vec2(0, 0));
    EXPECT_EQ(items[1].Position, glm::vec2(100, 0));
    EXPECT_EQ(items[2].Position, glm::vec2(100, 600));
    // Indices are handed out per distinct fill, starting at 1 because 0 means no fill.
    EXPECT_EQ(items[0].SettingIndex, 1);
    EXPECT_EQ(items[1].SettingIndex, 2);
    EXPECT_EQ(items[2].SettingIndex, 1); // same fill, same row
    EXPECT_EQ(items[3].SettingIndex, 0); // no fill
    EXPECT_EQ(dims, glm::vec2(150, 802));

    // An item taller than a column is placed in the empty first column instead of being refused or
    // moved on.
    auto tall = PackRects({{fa, {10, 1500}}}, dims);
    EXPECT_EQ(tall[0].Position, glm::vec2(0, 0));
    EXPECT_EQ(dims, glm::vec2(10, 1500));
}

TEST(Gradients, PackedTexelsHoldTheirValuesAndBlitsCanTurnRowsToColumns) {
    RawTexture t{std::vector<Color32>(4), 2, 2};
    // Each integer is split in base 255, not 256: 300 = 1 * 255 + 45 and 10 = 0 * 255 + 10.
    WriteRawInt2Packed(t, 300, 10, 1, 0);
    EXPECT_EQ(t.At(1, 0), (Color32{1, 45, 0, 10}));
    WriteRawFloat4Packed(t, 1, 0.5f, 0, 1.0f / 255, 0, 1);
    EXPECT_EQ(t.At(0, 1), (Color32{255, 128, 0, 1}));
    WriteRawInt2Packed(t, 1, 1, 5, 5); // outside: ignored

    RawTexture src{{{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}}, 3, 1};
    RawTexture dst{std::vector<Color32>(9), 3, 3};
    BlitRawTexture(src, dst, 1, 0, true); // the row becomes column 1
    EXPECT_EQ(dst.At(1, 0).r, 1);
    EXPECT_EQ(dst.At(1, 2).r, 3);
    BlitRawTexture(src, dst, 2, 2, false); // mostly outside: clipped, no overrun
    // One texel of the row fits at (2,2); the other two would land at x = 3 and 4.
    EXPECT_EQ(dst.At(2, 2).r, 1);
    RawTexture shortSrc{{{9, 0, 0, 0}}, 2, 2}; // claims four pixels, holds one
    BlitRawTexture(shortSrc, dst, 0, 0, false);
    // The zero shows that the blit is dropped as a whole: even the one texel the source does hold
    // is not copied.
    EXPECT_EQ(dst.At(0, 0).r, 0);
}
