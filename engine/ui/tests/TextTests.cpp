// UI text: glyph quads in canvas units at any canvas scale, layout answers, best fit, rich-text
// colour, and the font texture the canvas draws with; wrapped Arabic and Japanese drawn headless
// against reference pictures.
#include "UIRenderFixture.h"
#include "UITestSupport.h"

#include "engine/text/BidiReorderer.h"
#include "engine/ui/Image.h"

#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks text in two ways. The first fixture keeps one label on a canvas and inspects its mesh,
// preferred sizes and font texture as numbers; a frame must run before the mesh or the best-fit
// size is read, whereas preferred sizes are answered on request. The second draws a backdrop and a
// wrapped line into a headless window, captures the screen and compares it with a stored picture,
// which covers line breaking and reading order that vertex counts would not reveal.
class TextTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    Ref<Text> text;
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        auto go = MakeRect("label", canvas, Vector2(0), Vector2(400, 100));
        text = go->AddComponent<Text>();
        text->SetFont(Text::GetDefaultFont());
        text->SetFontSize(32);
        text->SetText("Hello");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
        // without checking it.
        ASSERT_TRUE(text->font());
    }
};

TEST_F(TextTest, GlyphsStayInCanvasUnitsWhateverTheScale) {
    Frames(1);
    ASSERT_EQ(text->meshVertices().size(), 20u); // five quads
    // Four vertices a glyph, so index 17 is the second vertex of the fifth quad; the difference
    // spans nearly the whole word.
    float width1 = text->meshVertices()[17].position.x - text->meshVertices()[0].position.x;
    float preferred1 = text->preferredWidth();
    EXPECT_GT(width1, 40);
    canvas->GetComponent<Canvas>()->SetScaleFactor(2);
    Frames(1);
    EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 2);
    float width2 = text->meshVertices()[17].position.x - text->meshVertices()[0].position.x;
    // Glyphs for the doubled scale are made at their own size, so the widths agree closely but not
    // exactly.
    EXPECT_NEAR(width2, width1, width1 * 0.08f);
    EXPECT_NEAR(text->preferredWidth(), preferred1, preferred1 * 0.08f);
    // Drawn at twice the pixels: the glyph records are of the doubled size.
    EXPECT_EQ(text->GetGenerationSettings(Vector2(0)).scaleFactor, 2.0f);
}

TEST_F(TextTest, PreferredHeightWrapsAtTheCurrentWidth) {
    float oneLine = text->preferredHeight();
    text->SetText("a rather long sentence that cannot fit on a single line of this label");
    RT(text->gameObject())->SetSizeDelta(Vector2(200, 100));
    // More than two and a half lines high means the sentence wrapped to at least three at a width
    // of 200.
    EXPECT_GT(text->preferredHeight(), oneLine * 2.5f);
    // Preferred width is that of the unwrapped text, so it exceeds the box.
    EXPECT_GT(text->preferredWidth(), 200);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->preferredHeight(), oneLine, 1.0f);
}

TEST_F(TextTest, BestFitPicksASizeThatFits) {
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(60);
    text->SetText("Hi");
    Frames(1);
    // The two letters have room to spare in 400 x 100, so the maximum is used and not the font
    // size of 32 from SetUp.
    EXPECT_EQ(text->cachedTextGenerator().fontSizeUsedForBestFit(), 60);
    text->SetText("Goodness, what a lot of words for one small box");
    Frames(1);
    int used = text->cachedTextGenerator().fontSizeUsedForBestFit();
    EXPECT_LT(used, 60);
    EXPECT_GE(used, 10);
}

TEST_F(TextTest, RichTextColoursAndCanBeTurnedOff) {
    text->SetColor(Color(0, 0, 0, 1));
    text->SetText("a<color=#FF0000FF>b</color>");
    Frames(1);
    // Two quads, for a and b: the tags produce none. Vertex 4 is therefore the first of b.
    ASSERT_EQ(text->meshVertices().size(), 8u);
    EXPECT_EQ(text->meshVertices()[0].color, Color32(0, 0, 0, 255));
    EXPECT_EQ(text->meshVertices()[4].color, Color32(255, 0, 0, 255));
    text->SetSupportRichText(false);
    Frames(1);
    // With rich text off the tags are drawn as ordinary characters.
    EXPECT_GT(text->meshVertices().size(), 8u);
}

TEST_F(TextTest, DrawsWithTheFontsAtlasAsAnAlphaTexture) {
    Frames(1);
    auto tex = text->mainTexture().As<Texture2D>();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->format(), TextureFormat::Alpha8);
    EXPECT_EQ(tex->width(), text->font()->texture().width());
    // Glyph texture coordinates address drawn coverage.
    const auto& v = text->meshVertices();
    // Vertices 0 and 2 are opposite corners, so their average is the middle of the first glyph,
    // the H, where its crossbar runs.
    Vector2 uv = (Vector2(v[0].uv0) + Vector2(v[2].uv0)) * 0.5f;
    int x = static_cast<int>(uv.x * tex->width()), y = static_cast<int>(uv.y * tex->height());
    int covered = 0;
    // Looks at 7 x 7 texels around that point, so slight differences in glyph placement do not
    // matter; a single covered one is enough.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) covered += tex->GetPixel(x + dx, y + dy).a > 0.5f;
    EXPECT_GT(covered, 0);
}

// A greeting wrapped in a narrow box, as on a phone held upright: Arabic starts on the first
// line at the right, whether it comes in reading order or, as localized tables give it, in
// visual order with reordering off; Japanese breaks after its first phrase, not inside a word.
class WrappedTextImageTest : public engine::testing::UIRenderFixture {
protected:
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(240, 160);
    }
    engine::testing::Image Draw(const std::string& line, bool reorder, float width) {
        // A test may draw more than once. The previous canvas has to go at once, or its text would
        // still be in the next capture.
        if (canvas) Object::DestroyImmediate(canvas);
        canvas = MakeCanvas();
        auto backdrop = MakeRect("Backdrop", canvas, Vector2(0), Vector2(240, 160));
        backdrop->AddComponent<Image>()->SetColor(Color32(0xFF, 0xF4, 0xDF));
        // Centres the box on the 240 x 160 screen: a width of 150 starts at x = 45, and a height
        // of 140 leaves 10 above and below. Created after the backdrop, it is drawn over it.
        auto go = MakeRect("Greeting", canvas, Vector2((240 - width) / 2, 10), Vector2(width, 140));
        auto t = go->AddComponent<Text>();
        t->SetFont(Text::GetDefaultFont());
        t->SetFontSize(30);
        t->SetFontStyle(FontStyle::Bold);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor(Color32(0x3B, 0x2F, 0x4A));
        t->SetSupportRichText(false);
        t->SetBidiReordering(reorder);
        t->SetText(line);
        // These frames lay out and draw the new canvas; CaptureFrame then runs one more and copies
        // the screen at its end.
        Frames(2);
        return CaptureFrame();
    }
    void ExpectMatches(const engine::testing::Image& img, const std::string& reference) {
        ASSERT_EQ(img.width, 240);
        engine::testing::ImageTolerance tol;
        tol.mean = 1.5;
        tol.max = 96;
        EXPECT_TRUE(engine::testing::MatchesReference(img, Reference(reference), tol));
    }
    // Null until the first Draw, then the canvas drawn last.
    Ref<GameObject> canvas;
};

TEST_F(WrappedTextImageTest, WrappedArabicStartsOnTheFirstLineInReadingOrAndVisualOrder) {
    const std::string greeting = "\u0645\u0631\u062D\u0628\u064B\u0627! \u0647\u064A\u0627 "
                                 "\u0646\u0644\u0639\u0628!"; // "Hello! Let's play!"
    ExpectMatches(Draw(greeting, true, 150), "text_wrapped_arabic.png");
    // Both calls must give the same picture. In visual order the greeting's first word stands at
    // the end of the string, so breaking it simply from the front would put the wrong words on the
    // first line.
    ExpectMatches(Draw(BidiReorderer::LogicalToVisual(greeting), false, 150), "text_wrapped_arabic.png");
}

TEST_F(WrappedTextImageTest, WrappedJapaneseBreaksBetweenPhrases) {
    const std::string greeting = "\u3053\u3093\u306B\u3061\u306F\uFF01\u3042\u305D\u307C\u3046\uFF01";
    // At about 30 units a character, seven of the eleven fit in 225. Breaking by width alone would
    // leave the second phrase's first character on the first line; the break belongs after the
    // sixth.
    ExpectMatches(Draw(greeting, true, 225), "text_wrapped_japanese.png");
}

} // namespace
