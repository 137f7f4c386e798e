// Colours through hue, saturation and brightness: the round trip of primaries, mixes, greys and
// out-of-range channels; the HSB blend's special ends (black, grey), the short way round the
// circle, and t clamped.
#include "games/cooking/kit/ColorHSB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Brasko {
namespace {

// Holds ToHSB, ToColor and LerpHSB to tables of worked values, with hue, saturation, brightness
// and alpha all on a 0 to 1 scale. The first test converts in both directions, the second feeds in
// values out of range or not a number, and the third blends. Colours are compared channel by
// channel through this helper, while hues from a blend are compared around the circle. Each table
// row is traced by name, so a failure tells which case broke.
void ExpectColour(const engine::Color& got, const engine::Color& want, float eps = 1e-5f) {
    EXPECT_NEAR(got.r, want.r, eps);
    EXPECT_NEAR(got.g, want.g, eps);
    EXPECT_NEAR(got.b, want.b, eps);
    EXPECT_NEAR(got.a, want.a, eps);
}

TEST(CookingColorHSB, ColoursGoThereAndBack) {
    // Hue is counted in sixths of the circle. Orange has maximum 0.5 and minimum 0, so its hue is
    // (0.25 / 0.5) / 6 = 1/12. The pink has a spread of 0.4 and (0.6 - 0.8) / 0.4 = -0.5, so its
    // hue is -0.5 / 6 + 1 = 0.9166667.
    const struct {
        const char* name;
        engine::Color colour;
        HSB hsb;
    } cases[] = {
        {"red", {1, 0, 0, 1}, {0.0f, 1.0f, 1.0f, 1.0f}},
        {"green", {0, 1, 0, 1}, {1.0f / 3.0f, 1.0f, 1.0f, 1.0f}},
        {"blue", {0, 0, 1, 0.5f}, {2.0f / 3.0f, 1.0f, 1.0f, 0.5f}},
        {"yellow", {1, 1, 0, 1}, {1.0f / 6.0f, 1.0f, 1.0f, 1.0f}},
        {"magenta, the last sector", {1, 0, 1, 1}, {5.0f / 6.0f, 1.0f, 1.0f, 1.0f}},
        {"orange, half bright", {0.5f, 0.25f, 0, 1}, {1.0f / 12.0f, 1.0f, 0.5f, 1.0f}},
        {"a soft pink", {1.0f, 0.6f, 0.8f, 1}, {0.9166667f, 0.4f, 1.0f, 1.0f}},
        {"grey: no hue, no saturation", {0.4f, 0.4f, 0.4f, 1}, {0.0f, 0.0f, 0.4f, 1.0f}},
        {"black", {0, 0, 0, 0}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"white", {1, 1, 1, 1}, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HSB got = ToHSB(c.colour);
        EXPECT_NEAR(got.h, c.hsb.h, 1e-5f);
        EXPECT_NEAR(got.s, c.hsb.s, 1e-5f);
        EXPECT_NEAR(got.b, c.hsb.b, 1e-5f);
        EXPECT_NEAR(got.a, c.hsb.a, 1e-5f);
        // The way back starts from the computed value, not the table's. The four checks above are
        // still needed, because errors in the two conversions could cancel out here.
        ExpectColour(ToColor(got), c.colour);
    }
    // A sweep of the cube comes back to itself.
    for (float r = 0.0f; r <= 1.0f; r += 0.125f)
        for (float g = 0.0f; g <= 1.0f; g += 0.25f)
            for (float b = 0.0f; b <= 1.0f; b += 0.125f) ExpectColour(ToColor(ToHSB({r, g, b, 1})), {r, g, b, 1});
}

TEST(CookingColorHSB, BadChannelsAreClampedAndNeverNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Red 2 is cut to 1, green -1 is raised to 0, and the NaN blue and alpha both read as 0, which
    // leaves red with no alpha.
    ExpectColour(ToColor(ToHSB({2.0f, -1.0f, nan, nan})), {1, 0, 0, 0});
    const engine::Color wrapped = ToColor({1.25f, 1.0f, 1.0f, 1.0f}); // a hue past a full turn wraps
    ExpectColour(wrapped, ToColor({0.25f, 1.0f, 1.0f, 1.0f}));
    const engine::Color fromNaN = ToColor({nan, nan, nan, nan});
    // Only the absence of NaN is required here; which colour comes out is left open.
    for (float v : {fromNaN.r, fromNaN.g, fromNaN.b, fromNaN.a}) EXPECT_FALSE(std::isnan(v));
    const HSB lerped = LerpHSB(HSB{0.1f, 0.5f, 0.5f, 1.0f}, HSB{0.2f, 0.5f, 0.5f, 1.0f}, nan);
    EXPECT_NEAR(lerped.h, 0.1f, 1e-6f) << "a NaN t reads 0";
}

TEST(CookingColorHSB, TheBlendTakesTheShortWayAndSpecialEnds) {
    // Hue differences above half a turn go the other way. From 0.9 to 0.1 is +0.2 rather than
    // -0.8, so halfway is 1.0, which is 0. From 0.1 to 0.8 is -0.3, so halfway is -0.05, which
    // wraps to 0.95. A black end has no hue or saturation to offer, so both come from the other
    // end; a grey end lacks only the hue, so saturation still blends, from 0 to 0.25 at t = 0.25.
    const struct {
        const char* name;
        HSB from, to;
        float t;
        HSB want;
    } cases[] = {
        {"plain halfway", {0.1f, 0.2f, 0.4f, 1}, {0.3f, 0.6f, 0.8f, 0}, 0.5f, {0.2f, 0.4f, 0.6f, 0.5f}},
        {"across red, the short way", {0.9f, 1, 1, 1}, {0.1f, 1, 1, 1}, 0.5f, {0.0f, 1, 1, 1}},
        {"across red backwards", {0.1f, 1, 1, 1}, {0.8f, 1, 1, 1}, 0.5f, {0.95f, 1, 1, 1}},
        {"from black: hue and saturation are the other's",
         {0.0f, 0.0f, 0.0f, 1},
         {0.6f, 0.8f, 1, 1},
         0.5f,
         {0.6f, 0.8f, 0.5f, 1}},
        {"to black: hue and saturation are the first's",
         {0.6f, 0.8f, 1, 1},
         {0.1f, 0.1f, 0, 1},
         0.5f,
         {0.6f, 0.8f, 0.5f, 1}},
        {"from grey: the hue is the other's",
         {0.0f, 0.0f, 0.5f, 1},
         {0.6f, 1.0f, 0.5f, 1},
         0.25f,
         {0.6f, 0.25f, 0.5f, 1}},
        {"to white: the hue is the first's", {0.3f, 1.0f, 1, 1}, {0.7f, 0.0f, 1, 1}, 0.5f, {0.3f, 0.5f, 1, 1}},
        {"t above 1 is the end", {0.1f, 0.2f, 0.4f, 1}, {0.3f, 0.6f, 0.8f, 1}, 7.0f, {0.3f, 0.6f, 0.8f, 1}},
        {"t below 0 is the start", {0.1f, 0.2f, 0.4f, 1}, {0.3f, 0.6f, 0.8f, 1}, -2.0f, {0.1f, 0.2f, 0.4f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HSB got = LerpHSB(c.from, c.to, c.t);
        const float dh = std::fabs(got.h - c.want.h);
        // Hues 0 and 0.999999 are neighbours on the circle, so the smaller of the two ways round
        // is measured; a plain difference would fail the row that ends at red.
        EXPECT_LT(std::min(dh, 1.0f - dh), 1e-5f) << got.h;
        EXPECT_NEAR(got.s, c.want.s, 1e-5f);
        EXPECT_NEAR(got.b, c.want.b, 1e-5f);
        EXPECT_NEAR(got.a, c.want.a, 1e-5f);
    }
    // Through colours: red to blue, halfway, runs through magenta, not green.
    const engine::Color mid = LerpHSB(engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}, 0.5f);
    // Red is hue 0 and blue 2/3, so the short way is -1/3 and halfway is -1/6, or 5/6: magenta at
    // full brightness.
    ExpectColour(mid, {1, 0, 1, 1});
}

} // namespace
} // namespace Brasko
