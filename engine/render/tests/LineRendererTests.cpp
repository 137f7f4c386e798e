// LineRenderer: the strip's width, colours along the length, loops, and local or world points.
#include "RenderFixture.h"

#include "engine/core/Gradient.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Puts lines in front of a camera of half height 2 and reads colours back from the picture, while
// width and colour lookups that need no picture are asked of the component directly. World x 0
// falls on column 48 and y 0 on row 32 at 16 pixels a unit, so a point at x is sought at column 48
// + 16x. Each picture check changes the line, runs Frames(1) and then takes a ScreenImage, since
// an image taken earlier does not show the change.
class LineRendererTest : public RenderFixture {
protected:
    Ref<LineRenderer> MakeLine(std::vector<Vector3> points, float width) {
        auto go = GameObject::Create("Line");
        auto line = go->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        line->SetStartWidth(width);
        line->SetEndWidth(width);
        return line;
    }
    // Rows of a screen column lit (any channel above 100).
    static int LitRows(const Image& img, int x) {
        int n = 0;
        for (int y = 0; y < img.height; ++y) {
            Color32 c = PixelAt(img, x, y);
            // The limit of 100 lies below the 128 that an even mix of two full colours gives, so
            // the middle of a red to blue strip still counts as lit.
            if (c.r > 100 || c.g > 100 || c.b > 100) ++n;
        }
        return n;
    }
};

} // namespace

TEST_F(LineRendererTest, TheStripIsAsWideAsAskedAndShadesAlongItsLength) {
    MakeCamera("Camera", 2.0f); // 16 pixels per unit
    auto line = MakeLine({{-2, 0, 0}, {2, 0, 0}}, 0.5f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
    Frames(1);
    Image img = ScreenImage();
    // A width of 0.5 at 16 pixels a unit is 8 rows, counted halfway along the strip.
    EXPECT_EQ(LitRows(img, 48), 8);
    // Column 10 is world x (10 - 48) / 16 = -2.375, left of the first point at -2.
    EXPECT_EQ(LitRows(img, 10), 0) << "beyond the end";
    // The strip covers columns 16 to 80. Sampling two columns inside each end keeps the colour
    // close to the end's own, hence limits of 200 and 40 and not exact values.
    Color32 left = PixelAt(img, 18, 32), right = PixelAt(img, 78, 32);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 40);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 40);
}

TEST_F(LineRendererTest, AGradientColoursEachPointAtItsFractionAndTheEndColoursAreItsEnds) {
    MakeCamera("Camera", 2.0f); // 16 pixels per unit
    // Five points a unit apart, at fractions 0, 0.25, 0.5, 0.75 and 1.
    auto line = MakeLine({{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f);
    line->SetColorGradient(
        Gradient({{Color::red(), 0.0f}, {Color::green(), 0.5f}, {Color::blue(), 1.0f}}, {{1, 0.0f}, {1, 1.0f}}));
    Frames(1);
    const Image img = ScreenImage();
    struct Case {
        int x; // the screen column of a point
        Color32 expected;
    };
    // The point at 0.25 lies halfway between the red key at 0 and the green key at 0.5, which
    // gives 128, 128, 0. The last sample is column 79 because the strip ends at x 2, which is
    // column 80.
    const Case cases[] = {
        {16, {255, 0, 0, 255}},   {32, {128, 128, 0, 255}}, {48, {0, 255, 0, 255}},
        {64, {0, 128, 128, 255}}, {79, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const Color32 got = PixelAt(img, c.x, 32);
        // A channel changes by about 8 from one column to the next (128 over 16 columns), so a
        // tolerance of 10 allows for a sample slightly off its point.
        EXPECT_NEAR(got.r, c.expected.r, 10);
        EXPECT_NEAR(got.g, c.expected.g, 10);
        EXPECT_NEAR(got.b, c.expected.b, 10);
    }

    // The end colours set the gradient's end keys and keep the keys between; from fewer than two
    // keys they make a straight run.
    struct Step {
        int action; // 0: start colour, 1: end colour, 2: a gradient without keys
        Color color;
        Color at0, atHalf, at1;
    };
    const Color grey(0.5f, 0.5f, 0.5f, 0.75f), clear(0, 0, 0, 0.5f);
    // The steps run on the same line and build on each other, so their order matters. In the
    // second, green stays at 0.5 while its alpha becomes 0.75, midway between 1 and the new end's
    // 0.5. In the last, no key is left between white and black, so the middle is grey.
    const Step steps[] = {
        {0, Color::white(), Color::white(), Color::green(), Color::blue()},
        {1, clear, Color::white(), Color(0, 1, 0, 0.75f), clear},
        {2, {}, Color::white(), Color::white(), Color::white()},
        {1, Color(0, 0, 0, 0.5f), Color::white(), grey, clear},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& s = steps[i];
        if (s.action == 0) line->SetStartColor(s.color);
        else if (s.action == 1) line->SetEndColor(s.color);
        else line->SetColorGradient(Gradient());
        EXPECT_EQ(line->startColor(), s.at0);
        EXPECT_EQ(line->ColorAt(0.5f), s.atHalf);
        EXPECT_EQ(line->endColor(), s.at1);
    }
    EXPECT_EQ(line->colorGradient().colorKeys().size(), 2u);
}

TEST_F(LineRendererTest, WidthCurveAndMultiplierShapeTheWidth) {
    auto line = MakeLine({{0, 0, 0}, {1, 0, 0}}, 1.0f);
    // The keys are given out of time order on purpose. At 0.25 the curve is midway between 1 and
    // 3, so 2, and the multiplier makes it 4.
    line->SetWidthCurve({{1, 0.2f}, {0, 1}, {0.5f, 3}});
    line->SetWidthMultiplier(2);
    EXPECT_FLOAT_EQ(line->WidthAt(0), 2);
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 4);
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 6);
    // Past the last key the curve holds its final value: 0.2 times 2.
    EXPECT_FLOAT_EQ(line->WidthAt(2), 0.4f);
    // An empty curve hands the width back to the start and end widths. The multiplier of 2 still
    // applies, so the middle is 0.5 * 2 = 1.
    line->SetWidthCurve({});
    line->SetStartWidth(1);
    line->SetEndWidth(0);
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 1);
}

TEST_F(LineRendererTest, ALoopClosesTheShape) {
    MakeCamera("Camera", 2.0f);
    auto line = MakeLine({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 0.25f);
    auto leftSideLit = [&] {
        Color32 c = PixelAt(ScreenImage(), 48 - 16, 32); // world (-1, 0)
        return c.r > 100;
    };
    Frames(1);
    EXPECT_FALSE(leftSideLit()) << "open: the left side is missing";
    EXPECT_TRUE(PixelAt(ScreenImage(), 48 + 16, 32).r > 100) << "the right side is there";
    line->SetLoop(true);
    Frames(1);
    EXPECT_TRUE(leftSideLit());
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndWorldPointsDoNot) {
    MakeCamera("Camera", 2.0f);
    auto line = MakeLine({{-0.5f, 0, 0}, {0.5f, 0, 0}}, 0.25f);
    line->transform()->SetPosition({2, 0, 0});
    Frames(1);
    // The world points span columns 40 to 56 wherever the object is.
    EXPECT_GT(LitRows(ScreenImage(), 48), 0) << "world points ignore the object";
    line->SetUseWorldSpace(false);
    Frames(1);
    Image img = ScreenImage();
    // As local points they move with the object to x 1.5 to 2.5, columns 72 to 88, which leaves
    // column 48 dark and lights column 80.
    EXPECT_EQ(LitRows(img, 48), 0);
    EXPECT_GT(LitRows(img, 48 + 32), 0);
    EXPECT_TRUE(ApproximatelyEqual(line->bounds().center, Vector3(2, 0, 0)));
}
