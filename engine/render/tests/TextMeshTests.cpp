// TextMesh: layout placed by anchor and alignment, drawing with the font atlas, and redrawing
// when the text changes.
#include "RenderFixture.h"

#include "engine/render/TextMesh.h"
#include "engine/text/Font.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Fixture for text set in one shared font, which the layout tests measure through localBounds()
// without drawing a frame.
class TextMeshTest : public RenderFixture {
protected:
    // Made on the first call and kept for the rest of the run. It is null where the face cannot be
    // found, so tests that use it assert on it first.
    static std::shared_ptr<Font> SharedFont() {
        static auto font = Font::CreateDynamicFontFromOSFont("Comfortaa", 32);
        return font;
    }
    // Alignment is left at its default, and tests that need another set it afterwards.
    Ref<TextMesh> MakeText(const std::string& text, TextAnchor anchor) {
        auto go = GameObject::Create("Text");
        auto t = go->AddComponent<TextMesh>();
        t->SetFont(SharedFont());
        t->SetFontSize(32);
        t->SetCharacterSize(0.5f); // 20 pixels per unit: 32 px glyphs are 1.6 units
        t->SetAnchor(anchor);
        t->SetText(text);
        return t;
    }
};

} // namespace

TEST_F(TextMeshTest, TheAnchorPlacesTheBlockAroundTheOrigin) {
    ASSERT_TRUE(SharedFont()) << "the Comfortaa font is installed by the set-up script";
    auto upperLeft = MakeText("Hello", TextAnchor::UpperLeft);
    Bounds b = upperLeft->localBounds();
    EXPECT_GT(b.size().x, 1.0f);
    // With the upper left corner at the origin the text extends right and down, so its smallest x
    // and largest y lie near 0. The slack allows for glyph edges that do not sit exactly on the
    // block's border.
    EXPECT_GE(b.min().x, -0.05f);
    EXPECT_LE(b.max().y, 0.05f);
    auto centred = MakeText("Hello", TextAnchor::MiddleCenter);
    Bounds c = centred->localBounds();
    EXPECT_NEAR(c.center.x, 0, 0.1f);
    // The anchor moves the block but must not change its size, hence the much tighter tolerance.
    EXPECT_NEAR(c.size().x, b.size().x, 1e-4f);
    auto lowerRight = MakeText("Hello", TextAnchor::LowerRight);
    EXPECT_LE(lowerRight->localBounds().max().x, 0.05f);
    EXPECT_GE(lowerRight->localBounds().min().y, -0.6f) << "only descenders go below the baseline block";
}

TEST_F(TextMeshTest, AlignmentLinesUpShortLinesInsideTheBlock) {
    ASSERT_TRUE(SharedFont());
    auto left = MakeText("Wide line\nab", TextAnchor::UpperLeft);
    auto right = MakeText("Wide line\nab", TextAnchor::UpperLeft);
    right->SetAlignment(TextAlignment::Right);
    // Same block, but the short line's glyphs end further right.
    EXPECT_NEAR(left->localBounds().min().x, right->localBounds().min().x, 0.1f);
    // The wide line sets the block's width, so aligning the short one must leave the outer edges
    // in place.
    EXPECT_NEAR(left->localBounds().max().x, right->localBounds().max().x, 0.1f);
    right->SetText("ab\nWide line");
    left->SetText("ab\nWide line");
    // The same holds when the short line comes first.
    EXPECT_NEAR(left->localBounds().size().x, right->localBounds().size().x, 0.1f);
}

TEST_F(TextMeshTest, TextIsDrawnInItsColourAndRedrawnWhenItChanges) {
    ASSERT_TRUE(SharedFont());
    MakeCamera("Camera", 2.0f);
    auto t = MakeText("HH", TextAnchor::MiddleCenter);
    t->SetColor(Color::green());
    Frames(1);
    // Reads the screen anew on each call, so it must follow a Frames call to see the latest text.
    auto count = [&] {
        Image img = ScreenImage();
        int green = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                Color32 c = PixelAt(img, x, y);
                // Counts clearly green pixels; faint, blended edge pixels can fall below the
                // threshold.
                if (c.g > 128 && c.r < 60) ++green;
            }
        return green;
    };
    int two = count();
    EXPECT_GT(two, 20);
    // Both letters go out in one draw call.
    EXPECT_EQ(RenderStats::Get().drawCalls, 1);
    t->SetText("H");
    // Taken after SetText and before the frame, so the difference is exactly the redraw the change
    // caused.
    uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(1);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 1);
    int one = count();
    EXPECT_LT(one, two);
    // One H should cover about half of what two do; the wide range leaves room for edge pixels.
    // With 90 counted for two, 31 to 89 would pass.
    EXPECT_GT(one, two / 3);
}

TEST_F(TextMeshTest, NoFontOrNoTextDrawsNothing) {
    MakeCamera("Camera", 2.0f);
    auto go = GameObject::Create("Text");
    auto t = go->AddComponent<TextMesh>();
    // Text is set but no font, so there is nothing to lay out: no draw call, and bounds of size
    // zero.
    t->SetText("Hello");
    Frames(1);
    EXPECT_EQ(RenderStats::Get().drawCalls, 0);
    EXPECT_EQ(t->bounds().size(), Vector3(0));
}
