// The SVG micro-syntax parsers: colours, lengths, transforms and path data.
#include <gtest/gtest.h>

#include <cmath>

#include "TestUtil.h"
#include "vector/BezierMath.h"
#include "vector/internal/SvgParsing.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::internal::svg;

TEST(SvgParsing, ColourNotations) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Case cases[] = {
        {"#F59E42", Color(0xF5 / 255.f, 0x9E / 255.f, 0x42 / 255.f, 1)},
        {"#fa0", Color(1, 0xAA / 255.f, 0, 1)},
        {"#fa08", Color(1, 0xAA / 255.f, 0, 0x88 / 255.f)},
        {"#3B2F4A80", Color(0x3B / 255.f, 0x2F / 255.f, 0x4A / 255.f, 0x80 / 255.f)},
        {"rgb(255, 128, 0)", Color(1, 128 / 255.f, 0, 1)},
        {"rgb(100%, 50%, 0%)", Color(1, 0.5f, 0, 1)},
        {"rgba(0,0,255,0.25)", Color(0, 0, 1, 0.25f)},
        {"rgb(0 0 255 / 50%)", Color(0, 0, 1, 0.5f)},
        {"hsl(120, 100%, 50%)", Color(0, 1, 0, 1)},
        {"hsla(0deg, 100%, 25%, .5)", Color(0.5f, 0, 0, 0.5f)},
        {"  Tomato ", Color(1, 0x63 / 255.f, 0x47 / 255.f, 1)},
        {"transparent", Color(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        Color got = ParseColor(c.text).color;
        EXPECT_NEAR(got.r, c.expected.r, 1e-3) << c.text;
        EXPECT_NEAR(got.g, c.expected.g, 1e-3) << c.text;
        EXPECT_NEAR(got.b, c.expected.b, 1e-3) << c.text;
        EXPECT_NEAR(got.a, c.expected.a, 1e-3) << c.text;
    }
    EXPECT_TRUE(ParseColor("currentColor").isCurrentColor);
    for (const char* bad : {"#12", "#ggg", "rgb(1,2)", "blurple", "", "rgb(1,2,3"})
        EXPECT_THROW(ParseColor(bad), SvgSyntaxError) << bad;
}

TEST(SvgParsing, LengthsWithUnits) {
    Viewport vp{200, 100};
    struct Case {
        const char* text;
        LengthAxis axis;
        double px;
    };
    const Case cases[] = {{"12", LengthAxis::X, 12},     {"1in", LengthAxis::X, 96},  {"3pt", LengthAxis::X, 4},
                          {"2.54cm", LengthAxis::X, 96}, {"50%", LengthAxis::X, 100}, {"50%", LengthAxis::Y, 50},
                          {"1e1px", LengthAxis::X, 10},  {"-4", LengthAxis::X, -4}};
    for (const auto& c : cases) EXPECT_NEAR(ParseLength(c.text, c.axis, vp), c.px, 1e-9) << c.text;
    // Font-relative lengths follow the element's and the root's font size; viewport units the
    // outermost viewport.
    Viewport styled{200, 100, 20, 10, 300, 150};
    const Case relative[] = {{"2em", LengthAxis::X, 40},    {"2ex", LengthAxis::X, 20},
                             {"2rem", LengthAxis::X, 20},   {"10vw", LengthAxis::Y, 30},
                             {"10vh", LengthAxis::X, 15},   {"10vmin", LengthAxis::X, 15},
                             {"10vmax", LengthAxis::X, 30}, {"4Q", LengthAxis::X, 96.0 / 25.4}};
    for (const auto& c : relative) EXPECT_NEAR(ParseLength(c.text, c.axis, styled), c.px, 1e-9) << c.text;
    EXPECT_THROW(ParseLength("12furlongs", LengthAxis::X, vp), SvgSyntaxError);
    EXPECT_THROW(ParseLength("1e999", LengthAxis::X, vp), SvgSyntaxError);
}

TEST(SvgParsing, TransformLists) {
    struct Case {
        const char* text;
        glm::vec2 in, out;
    };
    const Case cases[] = {
        {"translate(10)", {1, 1}, {11, 1}},
        {"translate(10, 20) scale(2)", {1, 1}, {12, 22}},
        {"scale(2 3)", {1, 1}, {2, 3}},
        {"rotate(90)", {1, 0}, {0, 1}}, // y-down: clockwise on screen
        {"rotate(90 10 10)", {11, 10}, {10, 11}},
        {"matrix(1 0 0 1 5 6)", {0, 0}, {5, 6}},
        {"skewX(45)", {0, 1}, {1, 1}},
        {"skewY(45)", {1, 0}, {1, 1}},
        {"", {3, 4}, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_VEC2_NEAR(ParseTransform(c.text).MultiplyPoint(c.in), c.out.x, c.out.y, 1e-5);
    }
    for (const char* bad : {"rotate(1 2)", "scale()", "wobble(3)", "translate(1", "matrix(1 2 3)"})
        EXPECT_THROW(ParseTransform(bad), SvgSyntaxError) << bad;

    // The CSS form: units, one-axis functions, skew() and none.
    const Case css[] = {
        {"translate(10px, 20px) scale(2)", {1, 1}, {12, 22}},
        {"rotate(0.25turn)", {1, 0}, {0, 1}},
        {"rotate(1.5707963rad)", {1, 0}, {0, 1}},
        {"rotate(100grad)", {1, 0}, {0, 1}},
        {"translateX(5px) translateY(-2px) scaleX(3) scaleY(2)", {1, 1}, {8, 0}},
        {"skew(45deg, 0deg)", {0, 1}, {1, 1}},
        {"none", {3, 4}, {3, 4}},
    };
    for (const auto& c : css) {
        SCOPED_TRACE(c.text);
        EXPECT_VEC2_NEAR(ParseCssTransform(c.text).MultiplyPoint(c.in), c.out.x, c.out.y, 1e-5);
    }
    for (const char* bad : {"rotate(3furlongs)", "translate(1px", "spin(2deg)"})
        EXPECT_THROW(ParseCssTransform(bad), SvgSyntaxError) << bad;
}

TEST(SvgParsing, PathCommandsAndCompactNumbers) {
    struct Case {
        const char* d;
        size_t subpaths;
        size_t cubics;
        glm::vec2 end;
    };
    const Case cases[] = {
        {"M0 0 L10 0 10 10", 1, 2, {10, 10}}, // implicit lineto
        {"m1 1 2 0 0 2z", 1, 2, {3, 3}},      // relative implicit lineto; the close comes later
        {"M0-1.5.5.5", 1, 1, {0.5f, 0.5f}},   // numbers without separators
        {"M0 0H5V5h-5v-5", 1, 4, {0, 0}},
        {"M0 0C1 1 2 1 3 0S5 -1 6 0", 1, 2, {6, 0}},
        {"M0 0Q1 1 2 0T4 0", 1, 2, {4, 0}},
        {"M0 0a1 1 0 00 2 0", 1, 2, {2, 0}},   // compact arc flags
        {"M0 0 A0 5 0 0 1 4 0", 1, 1, {4, 0}}, // zero radius: a line
        {"M0 0 L1 0 Z L0 1", 2, 2, {0, 1}},    // drawing after Z starts at the old start
        {"M5 5", 0, 0, {0, 0}},
        {"M0 0 1e1 0", 1, 1, {10, 0}},
    };
    for (const auto& c : cases) {
        auto paths = ParsePathData(c.d);
        ASSERT_EQ(paths.size(), c.subpaths) << c.d;
        size_t cubics = 0;
        for (const auto& p : paths) cubics += p.cubics.size();
        EXPECT_EQ(cubics, c.cubics) << c.d;
        SCOPED_TRACE(c.d);
        if (!paths.empty()) {
            EXPECT_VEC2_NEAR(paths.back().cubics.back().P3, c.end.x, c.end.y, 1e-4);
        }
    }
    // Smooth curves reflect the previous control point.
    auto s = ParsePathData("M0 0C1 1 2 1 3 0S5 -1 6 0");
    EXPECT_VEC2_NEAR(s[0].cubics[1].P1, 4, -1, 1e-6);
}

TEST(SvgParsing, SvgArcCentreConversion) {
    // sweep-flag 1 from (0,0) to (2,0) runs through (1,-1), the top on a y-down screen.
    auto top = ParsePathData("M0 0 A1 1 0 0 1 2 0");
    ASSERT_EQ(top[0].cubics.size(), 2u);
    EXPECT_VEC2_NEAR(top[0].cubics[0].P3, 1, -1, 1e-3);
    auto bottom = ParsePathData("M0 0 A1 1 0 0 0 2 0");
    EXPECT_VEC2_NEAR(bottom[0].cubics[0].P3, 1, 1, 1e-3);
    // A rotated ellipse: x-axis-rotation 90 turns rx onto the y axis.
    auto rotated = ParsePathData("M0 0 A2 1 90 0 1 0 4");
    glm::vec2 mid = rotated[0].cubics[0].P3;
    EXPECT_NEAR(std::fabs(mid.x), 1, 1e-3);
    EXPECT_NEAR(mid.y, 2, 1e-3);
    // Large-arc picks the long way round.
    auto large = ParsePathData("M0 0 A5 5 0 1 1 6 0");
    float maxDepth = 0;
    for (const auto& c : large[0].cubics)
        for (float t = 0; t <= 1; t += 0.05f) maxDepth = std::max(maxDepth, std::fabs(VectorUtils::Eval(c, t).y));
    EXPECT_NEAR(maxDepth, 9.0f, 0.01f); // centre 4 off the chord, radius 5
    // Ends a hair apart with large-arc set: (nearly) the whole circle, as drawing tools write rings.
    auto ring = ParsePathData("M 80 10 A 70 70 0 1 0 80.01 10");
    float lowest = 0;
    for (const auto& c : ring[0].cubics)
        for (float t = 0; t <= 1; t += 0.05f) lowest = std::max(lowest, VectorUtils::Eval(c, t).y);
    EXPECT_NEAR(lowest, 150.0f, 0.05f);
}

TEST(SvgParsing, MalformedPathDataIsRefused) {
    for (const char* bad : {"L0 0", "M0 0 L1", "M0 0 A1 1 0 2 1 3 3", "M0 0 X3", "M1e999 0"})
        EXPECT_THROW(ParsePathData(bad), SvgSyntaxError) << bad;
}

TEST(SvgParsing, PathDataIsKeptUpToItsFirstError) {
    struct Case {
        const char* d;
        size_t subpaths;
        size_t cubics; // in the last subpath
    };
    const Case cases[] = {
        {"L0 0", 0, 0},                          // no moveto: nothing
        {"M0 0 L1 0 L1", 1, 1},                  // the command in error is left out
        {"M0 0 L1 0 Z M5 5 L6 5 C 1 2 3", 2, 1}, // earlier subpaths stay whole
        {"M0 0 L1 0 L1e999 0", 1, 1},            // a number out of range is an error
        {"M0 0 L1 0 X 3 L 4 4", 1, 1},           // nothing after the error is read
    };
    for (const auto& c : cases) {
        std::string error;
        auto paths = ParsePathData(c.d, &error);
        EXPECT_FALSE(error.empty()) << c.d;
        ASSERT_EQ(paths.size(), c.subpaths) << c.d;
        if (!paths.empty()) {
            EXPECT_EQ(paths.back().cubics.size(), c.cubics) << c.d;
        }
    }
    std::string error = "stale";
    EXPECT_EQ(ParsePathData("M0 0 L1 1", &error).size(), 1u);
    EXPECT_TRUE(error.empty());
    // A moveto closed at once is a subpath of no length.
    auto dot = ParsePathData("M3 4 Z");
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_TRUE(dot[0].closed);
    EXPECT_VEC2_NEAR(dot[0].cubics[0].P3, 3, 4, 1e-6);
}

TEST(SvgParsing, ContoursCloseAndLeadBackToTheStart) {
    auto closed = ToContours(ParsePathData("M0 0 L10 0 L10 10 Z"));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].Closed);
    EXPECT_EQ(closed[0].Segments.size(), 3u); // the closing line is the third cubic
    auto single = ToContours(ParsePathData("M0 0 C10 -10 20 10 0 0 Z"));
    EXPECT_EQ(single[0].Segments.size(), 2u); // split so it can be walked
    auto open = ToContours(ParsePathData("M0 0 L10 0 L10 10"));
    EXPECT_FALSE(open[0].Closed);
    ASSERT_EQ(open[0].Segments.size(), 3u);
    EXPECT_VEC2_NEAR(open[0].Segments[2].P1, 10 - 10 / 3.0f, 10 - 10 / 3.0f, 1e-4); // straight back to start
}
