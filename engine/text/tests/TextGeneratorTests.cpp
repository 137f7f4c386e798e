// Text layout: metrics, wrapping, alignment, best fit, truncation, rich text, Arabic and
// mixed-direction lines, Chinese fallback, and the texture-coordinate contract with the font.
#include "engine/text/BidiReorderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

using namespace engine;

namespace {

// Lays out short texts with TextGenerator and checks lines, character entries, glyphs and quads
// against arithmetic or a second layout. A typical test takes Settings(), changes a field or two,
// calls Populate and reads the generator's lists, which describe the latest Populate. Rectangles
// are often sized from a width measured with the same font, so the expected line breaks do not
// hang on pixel numbers. SharedFont opens its font once, and its texture is shared by the tests
// that use it; tests that force a rebuild or compare fresh fonts open their own.
std::shared_ptr<Font> SharedFont() {
    static auto font = Font::CreateDynamicFontFromOSFont("Comfortaa", 16);
    return font;
}

// A pivot of zero puts the rectangle's bottom left corner at the origin, so positions run from 0
// to the width and height and need no shifting in Rasterize. White is the base colour that the
// colour tags are told apart from.
TextGenerationSettings Settings(glm::vec2 rect = {400, 200}, int size = 20) {
    TextGenerationSettings s;
    s.font = SharedFont();
    s.fontSize = size;
    s.generationExtents = rect;
    s.pivot = {0, 0};
    s.color = {1, 1, 1, 1};
    return s;
}

// Measures with a new generator each time, so nothing from an earlier layout can affect the
// result.
float PreferredWidth(std::string_view text, TextGenerationSettings s = Settings()) {
    TextGenerator g;
    return g.GetPreferredWidth(text, s);
}

// The indices count code points of the source text, tags included, and not visible characters.
std::vector<int> LineStarts(const TextGenerator& g) {
    std::vector<int> starts;
    for (const auto& l : g.lines()) starts.push_back(l.startCharIdx);
    return starts;
}

// Returns the first glyph made from that source character, or null if it has none. The pointer
// leads into the generator's own list, so it must not be used after the next Populate.
const GeneratedGlyph* GlyphOfChar(const TextGenerator& g, int charIndex) {
    for (const auto& gl : g.glyphs()) {
        if (gl.charIndex == charIndex) return &gl;
    }
    return nullptr;
}

// Turns a family name into the number that glyphs carry as fontIndex, which follows the order of
// fontNames. For a family not in the list the result is the list's size, an index that no glyph
// has, so a comparison with it fails.
int FamilyIndex(const Font& font, const std::string& family) {
    const auto names = font.fontNames();
    return static_cast<int>(std::find(names.begin(), names.end(), family) - names.begin());
}

// Draws the quads into a coverage image the size of the rectangle (pivot at the bottom left),
// sampling the font texture nearest-neighbour. Written as a PNG when PIPKIN_TEXT_PNG_DIR is
// set, for a look by eye.
std::vector<uint8_t> Rasterize(const TextGenerator& g, const Font& font, int w, int h, const char* name) {
    std::vector<uint8_t> image(static_cast<size_t>(w) * h, 0);
    const auto& tex = font.texture();
    const auto& v = g.verts();
    // Four vertices make a quad, and 0 and 2 are its top left and bottom right corners, enough for
    // an upright rectangle. Writing the test as q + 3 < size keeps an empty list from wrapping
    // round, as size - 3 would.
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
        const glm::vec3 tl = v[q].position, br = v[q + 2].position;
        const glm::vec2 uvTl = v[q].uv0, uvBr = v[q + 2].uv0;
        // Layout y grows upwards, so the bottom corner has the smaller value and the loop climbs
        // from it.
        for (int y = static_cast<int>(br.y); y < static_cast<int>(tl.y); ++y) {
            for (int x = static_cast<int>(tl.x); x < static_cast<int>(br.x); ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                // Samples at the pixel's centre: in a quad from x 10 to 20, pixel 10 gives 0.5 /
                // 10 = 0.05. fy is measured from the top, because the texture's rows run
                // downwards.
                const float fx = (x + 0.5f - tl.x) / (br.x - tl.x), fy = (tl.y - (y + 0.5f)) / (tl.y - br.y);
                // A coordinate at the far edge would give a column equal to the width, one past
                // the last; clamping keeps the read inside the texture.
                const int tx =
                    std::clamp(static_cast<int>((uvTl.x + fx * (uvBr.x - uvTl.x)) * tex.width()), 0, tex.width() - 1);
                const int ty =
                    std::clamp(static_cast<int>((uvTl.y + fy * (uvBr.y - uvTl.y)) * tex.height()), 0, tex.height() - 1);
                // Image row 0 is the top and layout y 0 the bottom, so rows are flipped: with h
                // 60, y 0 lands in row 59.
                auto& px = image[static_cast<size_t>(h - 1 - y) * w + x];
                // Neighbouring quads may overlap; taking the larger value keeps an empty corner of
                // one from wiping out the ink of the other.
                px = std::max(px, tex.PixelAt(tx, ty));
            }
        }
    }
    if (const char* dir = std::getenv("PIPKIN_TEXT_PNG_DIR")) {
        const std::string path = std::string(dir) + "/" + name + ".png";
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
            png_infop info = png_create_info_struct(png);
            // libpng reports an error by jumping back here with a non-zero value. The writing is
            // then skipped, and control goes on to free the structures and close the file.
            if (!setjmp(png_jmpbuf(png))) {
                png_init_io(png, f);
                png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                             PNG_FILTER_TYPE_DEFAULT);
                png_write_info(png, info);
                for (int y = 0; y < h; ++y) png_write_row(png, &image[static_cast<size_t>(y) * w]);
                png_write_end(png, nullptr);
            }
            png_destroy_write_struct(&png, &info);
            std::fclose(f);
        }
    }
    return image;
}

// [Metrics]

TEST(TextGenerator, LineHeightFollowsTheFontAndLineSpacing) {
    const int lh = SharedFont()->LineHeightAtSize(20);
    TextGenerator g;
    auto s = Settings();
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("one", s), lh);
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("one\ntwo", s), 2 * lh);
    s.lineSpacing = 1.5f;
    // Spacing stretches the step from one line to the next but not the last line: with a line
    // height of 24, three lines take 36 + 36 + 24 = 96.
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("one\ntwo\nthree", s), 1.5f * lh * 2 + lh);
    ASSERT_TRUE(g.Populate("one\ntwo", s));
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_FLOAT_EQ(g.lines()[0].height, lh);
    EXPECT_FLOAT_EQ(g.lines()[0].topY - g.lines()[1].topY, 1.5f * lh);
    // Leading is the part of the step that spacing adds beyond the line's own height, so 1.5
    // leaves half a line height.
    EXPECT_FLOAT_EQ(g.lines()[0].leading, 0.5f * lh);
}

TEST(TextGenerator, AdvancesSumToThePreferredWidthAndGrowWithText) {
    TextGenerator g;
    const auto s = Settings();
    ASSERT_TRUE(g.Populate("Wait", s));
    ASSERT_EQ(g.characterCount(), 5) << "one entry per character and one for the end";
    const auto& c = g.characters();
    EXPECT_GT(c[0].charWidth, c[2].charWidth) << "W is wider than i";
    const float sum = c[0].charWidth + c[1].charWidth + c[2].charWidth + c[3].charWidth;
    EXPECT_NEAR(sum, g.GetPreferredWidth("Wait", s), 1e-3);
    // The line starts at x 0, so the end entry's cursor stands at the sum of the advances.
    EXPECT_NEAR(c[4].cursorPos.x, sum, 1e-3);

    float previous = 0;
    // Each text is compared with the one before it, so the order of the list matters: the first
    // six grow on one line, and the last adds a second line that is shorter.
    for (std::string text : {"a", "ab", "abc", "abc d", "abc de", "abc de\nx"}) {
        const float w = PreferredWidth(text);
        if (text.back() == 'x') {
            EXPECT_FLOAT_EQ(w, previous) << "a shorter second line adds no width";
        } else EXPECT_GT(w, previous) << text;
        previous = w;
    }
    EXPECT_NEAR(PreferredWidth("abc", Settings({400, 200}, 40)), 2 * PreferredWidth("abc"), 0.5);
}

TEST(TextGenerator, ScaleFactorDrawsAtScaledPixels) {
    TextGenerator one, two;
    auto s = Settings({200, 100}, 20);
    ASSERT_TRUE(one.Populate("Scale", s));
    s.scaleFactor = 2;
    ASSERT_TRUE(two.Populate("Scale", s));
    EXPECT_EQ(one.fontSizeUsedForBestFit(), 20);
    // The size is reported in scaled pixels, so 20 at a factor of 2 reads 40.
    EXPECT_EQ(two.fontSizeUsedForBestFit(), 40);
    EXPECT_NEAR(two.rectExtents().width(), 2 * one.rectExtents().width(), 1.0);
    EXPECT_FLOAT_EQ(two.lines()[0].topY, 200) << "a 100-unit rectangle is 200 pixels high";
}

// [Wrapping]

TEST(TextGenerator, WrapsAtSpacesBreaksLongWordsAndKeepsLineFeeds) {
    struct Case {
        std::string text;
        std::string fitsOnALine; // the rectangle is one pixel wider than this
        std::vector<int> starts;
    };
    // Start indices can be checked by counting. In the first case gamma begins at 11, after two
    // words and two spaces. A line feed at the very end opens an empty line, so the third start in
    // "a, b" is 4. In the tagged case the bold run and the space fill 0 to 12, and the second line
    // starts at 13 with the opening i tag.
    const Case cases[] = {
        {"alpha beta gamma", "alpha beta", {0, 11}},   {"alpha beta gamma", "gamma", {0, 6, 11}},
        {"alpha beta gamma", "alpha beta gamma", {0}}, {"mmmmmmmmmm", "mmmm", {0, 4, 8}},
        {"a\nb\n", "a b c d e f", {0, 2, 4}},          {"<b>gamma</b> <i>beta</i>", "gamma", {0, 13}},
    };
    for (const auto& c : cases) {
        TextGenerator g;
        // The extra pixel keeps rounding from pushing the measured text onto the next line, and is
        // too narrow to let another character in.
        auto s = Settings({PreferredWidth(c.fitsOnALine) + 1, 400});
        ASSERT_TRUE(g.Populate(c.text, s));
        EXPECT_EQ(LineStarts(g), c.starts) << c.text << " in the width of " << c.fitsOnALine;
        for (size_t i = 0; i < g.lines().size(); ++i) {
            const auto& l = g.lines()[i];
            if (i > 0) {
                EXPECT_LT(l.topY, g.lines()[i - 1].topY);
            }
        }
        // The space at which a line was broken must not count towards its width: the rectangle has
        // only one pixel to spare after "alpha beta", less than a space needs.
        EXPECT_LE(g.rectExtents().width(), s.generationExtents.x + 1e-3) << c.text;
    }
}

TEST(TextGenerator, OverflowModeKeepsLongLines) {
    TextGenerator g;
    auto s = Settings({PreferredWidth("alpha") + 1, 400});
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    ASSERT_TRUE(g.Populate("alpha beta gamma", s));
    EXPECT_EQ(g.lineCount(), 1);
    // With overflow on, the block may be wider than its rectangle and measures the full width of
    // the text.
    EXPECT_NEAR(g.rectExtents().width(), PreferredWidth("alpha beta gamma"), 1e-3);
}

TEST(TextGenerator, TruncateDropsLinesBelowTheRectangleAndTheirCharacters) {
    const int lh = SharedFont()->LineHeightAtSize(20);
    TextGenerator g;
    // Two lines fit into 2.5 line heights, and the third would need 3, so it is dropped whole and
    // not cut in half.
    auto s = Settings({400, 2.5f * lh});
    ASSERT_TRUE(g.Populate("one\ntwo\nthree", s));
    EXPECT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.characterCount(), 8 + 1) << "characters up to the second line's end, then the end entry";
    // Eight characters remain, but the two line feeds among them have no glyph.
    EXPECT_EQ(g.glyphs().size(), 6u);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    ASSERT_TRUE(g.Populate("one\ntwo\nthree", s));
    EXPECT_EQ(g.lineCount(), 3);
    EXPECT_EQ(g.characterCount(), 14);
}

TEST(TextGenerator, LastLineWidthComesFromItsCharacters) {
    // How layout components measure the last line: the advances from its first character
    // to the one before the end entry.
    TextGenerator g;
    ASSERT_TRUE(g.Populate("short\nmuch longer", Settings()));
    ASSERT_EQ(g.lineCount(), 2);
    const auto& c = g.characters();
    float width = 0;
    // The text has 17 characters and so 18 entries; 18 - 2 = 16 is the last letter. The sum starts
    // at 6, after the line feed.
    for (int i = g.lines().back().startCharIdx; i <= g.characterCount() - 2; ++i) width += c[i].charWidth;
    EXPECT_NEAR(width, PreferredWidth("much longer"), 1e-3);
}

TEST(TextGenerator, EmptyTextHasOneEmptyLineAndNoQuads) {
    TextGenerator g;
    ASSERT_TRUE(g.Populate("", Settings()));
    EXPECT_EQ(g.lineCount(), 1);
    // The single entry is the one for the end, which gives a caret a place even in an empty text.
    EXPECT_EQ(g.characterCount(), 1);
    EXPECT_EQ(g.vertexCount(), 0);
    EXPECT_FLOAT_EQ(g.GetPreferredWidth("", Settings()), 0);
    // Settings without a font make Populate return false, and no quads result.
    EXPECT_FALSE(g.Populate("text", TextGenerationSettings{})) << "no font";
    EXPECT_EQ(g.vertexCount(), 0);
}

// [Alignment]

TEST(TextGenerator, NineAnchorsPlaceTheBlockInTheRectangle) {
    const glm::vec2 rect{300, 200};
    for (glm::vec2 pivot : {glm::vec2{0.5f, 0.5f}, glm::vec2{0, 0}, glm::vec2{1, 0.25f}}) {
        // Positions are relative to the pivot, so the rectangle moves against it: pivot (1, 0.25)
        // on 300 by 200 puts left at -300, right at 0, bottom at -50 and top at 150.
        const float left = -pivot.x * rect.x, bottom = -pivot.y * rect.y;
        const float right = left + rect.x, top = bottom + rect.y;
        for (int a = 0; a < 9; ++a) {
            TextGenerator g;
            auto s = Settings(rect);
            s.pivot = pivot;
            // The nine anchors are numbered row by row from the top, left to right within a row.
            // The row and column below rely on that order: 5 gives row 1 and column 2, the middle
            // right.
            s.textAnchor = static_cast<TextAnchor>(a);
            ASSERT_TRUE(g.Populate("Hi there\nPip", s));
            const auto e = g.rectExtents();
            const int row = a / 3, column = a % 3;
            SCOPED_TRACE(::testing::Message() << "anchor " << a << " pivot " << pivot.x << "," << pivot.y);
            if (column == 0) {
                EXPECT_NEAR(e.min.x, left, 1e-3);
            }
            if (column == 1) {
                EXPECT_NEAR((e.min.x + e.max.x) / 2, (left + right) / 2, 1e-3);
            }
            if (column == 2) {
                EXPECT_NEAR(e.max.x, right, 1e-3);
            }
            if (row == 0) {
                EXPECT_NEAR(e.max.y, top, 1e-3);
            }
            if (row == 1) {
                EXPECT_NEAR((e.min.y + e.max.y) / 2, (top + bottom) / 2, 1e-3);
            }
            if (row == 2) {
                EXPECT_NEAR(e.min.y, bottom, 1e-3);
            }
            // Glyph quads stay inside the block, give or take the rounding to whole pixels.
            for (const auto& v : g.verts()) {
                EXPECT_GE(v.position.x, e.min.x - 2);
                EXPECT_LE(v.position.x, e.max.x + 2);
                EXPECT_GE(v.position.y, e.min.y - 2);
                EXPECT_LE(v.position.y, e.max.y + 2);
            }
            // Each line of a centred block is centred on its own.
            if (column == 1) {
                const auto& c = g.characters();
                // Entry 8 is the line feed after the eight characters of the first line, so its
                // cursor marks where that line ends.
                const float lineRight = c[8].cursorPos.x; // end of "Hi there"
                EXPECT_NEAR((c[0].cursorPos.x + lineRight) / 2, (left + right) / 2, 1e-3);
            }
        }
    }
}

// [Best fit]

TEST(TextGenerator, BestFitPicksTheLargestSizeThatFits) {
    struct Case {
        std::string text;
        glm::vec2 rect;
        int expected; // 0: somewhere between the limits, checked by fitting
    };
    // The first two cases reach the limits: a huge rectangle stops at the maximum of 40, and a
    // tiny one stays at the minimum of 10 even though the sentence does not fit.
    const Case cases[] = {
        {"Hi", {1000, 1000}, 40},
        {"A rather long sentence that cannot fit in a tiny box", {20, 10}, 10},
        {"Hello world, how are you", {160, 60}, 0},
        {"One\nTwo\nThree\nFour", {300, 100}, 0},
    };
    for (const auto& c : cases) {
        TextGenerator g;
        // The plain size of 25 is none of the expected results, so a layout that ignored best fit
        // would fail the first two cases.
        auto s = Settings(c.rect, 25);
        s.resizeTextForBestFit = true;
        s.resizeTextMinSize = 10;
        s.resizeTextMaxSize = 40;
        ASSERT_TRUE(g.Populate(c.text, s));
        const int used = g.fontSizeUsedForBestFit();
        SCOPED_TRACE(c.text);
        if (c.expected) {
            EXPECT_EQ(used, c.expected);
            continue;
        }
        // Being strictly between the limits makes used + 1 a size that best fit was allowed to
        // pick, so its failure to fit below proves that used is the largest.
        ASSERT_GT(used, 10);
        ASSERT_LT(used, 40);
        // Lays the text out at a fixed size with best fit off. The height comes from
        // GetPreferredHeight and not from the extents, because lines below the rectangle are
        // truncated and the extents would then look as if everything fitted.
        auto fits = [&](int size) {
            auto plain = s;
            plain.resizeTextForBestFit = false;
            plain.fontSize = size;
            TextGenerator m;
            m.Populate(c.text, plain);
            return m.rectExtents().width() <= c.rect.x + 0.01f &&
                   m.GetPreferredHeight(c.text, plain) <= c.rect.y + 0.01f;
        };
        EXPECT_TRUE(fits(used));
        EXPECT_FALSE(fits(used + 1));
        // The chosen size must also give the same line breaks as a plain layout at that size. The
        // lambda is called on the spot to supply the expected count.
        EXPECT_EQ(g.lineCount(), [&] {
            auto plain = s;
            plain.resizeTextForBestFit = false;
            plain.fontSize = used;
            TextGenerator m;
            m.Populate(c.text, plain);
            return m.lineCount();
        }());
    }
}

// [Rich text]

TEST(TextGenerator, RichTextTagsAreStrippedAndColourApplied) {
    struct Case {
        std::string text;
        int colouredChar; // first character of "red" in the source
        glm::u8vec4 color;
    };
    // colouredChar is counted with the tags: in the first case the bold run and the space take 12
    // characters and the colour tag 17, so "red" starts at 29.
    const Case cases[] = {
        {"<b>Bold</b> <color=#FF0000FF>red</color>!", 29, {255, 0, 0, 255}},
        {"<color=#00ff00>red</color>!", 15, {0, 255, 0, 255}},
        {"<color=#0000FF80>red</color>!", 17, {0, 0, 255, 128}},
        {"<color=blue>red</color>!", 12, {0, 0, 255, 255}},
        {"<color=\"orange\">red</color>!", 16, {255, 165, 0, 255}},
        {"<COLOR=Red>red</COLOR>!", 11, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        TextGenerator g;
        ASSERT_TRUE(g.Populate(c.text, Settings()));
        SCOPED_TRACE(c.text);
        // Every glyph belongs to a character outside the tags; the tags take no room.
        for (const auto& gl : g.glyphs()) EXPECT_NE(c.text[gl.charIndex], '<');
        // All these texts open with a tag, so entry 0 belongs to its bracket: tag characters keep
        // their entries, which keeps indices in step with the source, but have no width.
        EXPECT_EQ(g.characters()[0].charWidth, c.text[0] == '<' ? 0 : g.characters()[0].charWidth);
        // Quads are counted apart from glyphs. A space has a glyph but no vertices, so after the
        // first space the glyph's position in its list no longer gives its quad.
        size_t quad = 0;
        for (const auto& gl : g.glyphs()) {
            const bool inTag = gl.charIndex >= c.colouredChar && gl.charIndex < c.colouredChar + 3;
            const glm::u8vec4 expected = inTag ? c.color : glm::u8vec4{255, 255, 255, 255};
            if (c.text[gl.charIndex] == ' ') continue; // the space draws nothing
            ASSERT_LT(quad * 4, g.verts().size());
            EXPECT_EQ(g.verts()[quad * 4].color, expected) << "char " << gl.charIndex;
            ++quad;
        }
    }
    TextGenerator plain, tagged;
    ASSERT_TRUE(plain.Populate("Bold red!", Settings()));
    ASSERT_TRUE(tagged.Populate("<b>Bold</b> <color=#FF0000FF>red</color>!", Settings()));
    EXPECT_EQ(plain.glyphs().size(), tagged.glyphs().size());
    EXPECT_GT(tagged.rectExtents().width(), plain.rectExtents().width()) << "bold is wider";
    auto off = Settings();
    off.richText = false;
    ASSERT_TRUE(plain.Populate("<b>x</b>", off));
    // Three characters for the opening tag, the x, and four for the closing tag.
    EXPECT_EQ(plain.glyphs().size(), 8u) << "without rich text the tags are text";
}

TEST(TextGenerator, SizeTagMakesItsRunAndItsLineTaller) {
    TextGenerator g;
    // The middle letter is at 10, after the 9 characters of the opening tag, and the last one at
    // 18, after the 7 of the closing tag.
    ASSERT_TRUE(g.Populate("a<size=40>a</size>a\nb", Settings({400, 200}, 20)));
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_GT(g.lines()[0].height, g.lines()[1].height);
    const auto& c = g.characters();
    EXPECT_NEAR(c[10].charWidth, 2 * c[0].charWidth, 1.0);
    EXPECT_NEAR(c[18].charWidth, c[0].charWidth, 1e-3) << "the size ends with its closing tag";
}

TEST(TextGenerator, MalformedRichTextShowsAsTextWithoutCrashing) {
    struct Case {
        std::string text;
        int glyphs; // -1: only that it lays out
    };
    // A refused tag is counted character by character. A refused opening tag leaves its closing
    // tag as text too, so the unknown colour gives 15 + 1 + 8 = 24 glyphs. The eleven-digit size
    // is refused and not clamped, which gives 18 + 1 + 7 = 26. In "<<b>>" only the outer brackets
    // are left, since the inner three characters form a valid tag.
    const Case cases[] = {
        {"</b>stray", 9},
        {"<size=abc>x", 11},
        {"<color=nothing>x</color>", 24},
        {"<color=#12345>x", 15},
        {"a<b", 3},
        {"<", 1},
        {"<>", 2},
        {"<b>unclosed", 8},
        {"<<b>>", 2},
        {"<b><i>x</b></i>", 1},
        {"<size=99999999999>x</size>", 26},
        {"<size=0>x", 9},
        {"<quad material=1>", 17},
        {"\xff\xfe\xc3 broken utf-8 \xe2\x82", -1},
        {std::string(200, '<') + "b>", -1},
        {"<size=900>huge</size>", -1},
    };
    for (const auto& c : cases) {
        TextGenerator g;
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(g.Populate(c.text, Settings()));
        if (c.glyphs >= 0) {
            EXPECT_EQ(static_cast<int>(g.glyphs().size()), c.glyphs);
        }
        EXPECT_EQ(g.characterCount(), g.characters().size());
        // Broken bytes and extreme sizes must not put infinities or NaN into the vertices.
        for (const auto& v : g.verts()) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
}

// [Scripts]

TEST(TextGenerator, ArabicWordIsJoinedAndRunsRightToLeft) {
    // ba, ya, ta: initial, medial and final forms once joined.
    const std::string word = "\u0628\u064A\u062A";
    // Each letter laid out alone shows its isolated form, against which the glyph used inside the
    // word is compared.
    const std::string letters[] = {"\u0628", "\u064A", "\u062A"};
    TextGenerator g;
    ASSERT_TRUE(g.Populate(word, Settings()));
    ASSERT_EQ(g.glyphs().size(), 3u);
    const int arabic = FamilyIndex(*SharedFont(), "Noto Sans Arabic");
    // Larger than any position in the layout, so the first letter passes the "left of the one
    // before" check.
    float previousX = 1e9f;
    // Goes through the letters in reading order by their source index, so x has to fall from one
    // to the next.
    for (int i = 0; i < 3; ++i) {
        const GeneratedGlyph* joined = GlyphOfChar(g, i);
        ASSERT_NE(joined, nullptr);
        EXPECT_EQ(joined->fontIndex, arabic);
        TextGenerator alone;
        ASSERT_TRUE(alone.Populate(letters[i], Settings()));
        ASSERT_EQ(alone.glyphs().size(), 1u);
        EXPECT_NE(joined->glyphIndex, alone.glyphs()[0].glyphIndex) << "letter " << i << " keeps its isolated form";
        EXPECT_LT(joined->origin.x, previousX) << "letter " << i << " is not left of the one before it";
        previousX = joined->origin.x;
        EXPECT_LT(g.characters()[i].cursorPos.x, i == 0 ? 1e9f : g.characters()[i - 1].cursorPos.x);
    }
}

TEST(TextGenerator, MixedArabicAndLatinLinesOrderByDirection) {
    const std::string arabic = "\u0645\u0631\u062D\u0628\u0627"; // marhaba, 5 letters
    struct Case {
        std::string text;
        int arabicStart; // character index of its first letter
        int latinStart;  // first of "abc"
        bool latinLeftOfArabic;
    };
    // The first letter decides the line's direction. The indices follow from the five Arabic
    // letters and the space: a word before them starts them at 4, and a word after them starts at
    // 6.
    const Case cases[] = {
        {"abc " + arabic + " def", 4, 0, true},
        {arabic + " abc", 0, 6, true}, // a right-to-left line: the Latin word ends it on the left
        {arabic + " abc.", 0, 6, true},
        {"abc " + arabic, 4, 0, true},
    };
    for (const auto& c : cases) {
        TextGenerator g;
        ASSERT_TRUE(g.Populate(c.text, Settings()));
        SCOPED_TRACE(c.text);
        const auto& ch = g.characters();
        // The Arabic letters run right to left ...
        for (int i = c.arabicStart + 1; i < c.arabicStart + 5; ++i) EXPECT_LT(ch[i].cursorPos.x, ch[i - 1].cursorPos.x);
        // ... and the Latin ones left to right, in their own place on the line.
        for (int i = c.latinStart + 1; i < c.latinStart + 3; ++i) EXPECT_GT(ch[i].cursorPos.x, ch[i - 1].cursorPos.x);
        const float latinX = ch[c.latinStart].cursorPos.x, arabicX = ch[c.arabicStart].cursorPos.x;
        EXPECT_EQ(latinX < arabicX, c.latinLeftOfArabic);
    }
    // "def" after the Arabic word in a left-to-right line sits right of all of it.
    TextGenerator g;
    ASSERT_TRUE(g.Populate("abc " + arabic + " def", Settings()));
    // Entry 10 is the d, and entry 4 is the first Arabic letter, which is the rightmost of its
    // word; being right of that letter means being right of the whole word.
    EXPECT_GT(g.characters()[10].cursorPos.x, g.characters()[4].cursorPos.x);
}

TEST(TextGenerator, RightToLeftLinesAreReorderedAfterWrapping) {
    // Three Arabic words; wrapped two to a line, the first line holds the first two words.
    const std::string w1 = "\u0645\u0631\u062D\u0628\u0627", w2 = "\u0628\u0643", w3 = "\u0635\u062F\u064A\u0642";
    // The words have 5, 2 and 4 letters, so with the spaces they start at 0, 6 and 9.
    const std::string text = w1 + " " + w2 + " " + w3;
    TextGenerator measure;
    const float twoWords = measure.GetPreferredWidth(w1 + " " + w2, Settings());
    TextGenerator g;
    auto s = Settings({twoWords + 1, 200});
    s.textAnchor = TextAnchor::UpperRight;
    ASSERT_TRUE(g.Populate(text, s));
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[1].startCharIdx, 9);
    const auto& c = g.characters();
    // Reversing the whole text before breaking it would put the third word on the first line.
    // Breaking comes first, in reading order, and each line is then reversed on its own.
    EXPECT_GT(c[0].cursorPos.x, c[6].cursorPos.x) << "the first word is rightmost on its line";
    // cursorPos is a character's left edge even in right-to-left text, so the width is added to
    // reach the right edge of the rectangle.
    EXPECT_NEAR(c[0].cursorPos.x + c[0].charWidth, twoWords + 1, 1e-3) << "right aligned";
    EXPECT_NEAR(c[9].cursorPos.x + c[9].charWidth, twoWords + 1, 1e-3) << "the third word starts the second line";
}

TEST(TextGenerator, ChineseUsesTheFallbackFaceAndWrapsPerCharacter) {
    const std::string text = "\u4F60\u597D\u4E16\u754C\u4F60\u597D\u4E16\u754C"; // 8 ideographs
    const float three = PreferredWidth("\u4F60\u597D\u4E16");
    TextGenerator g;
    ASSERT_TRUE(g.Populate(text, Settings({three + 1, 200})));
    // There are no spaces, and a line may end after any of these ideographs: eight of them at
    // three to a line give 3, 3 and 2.
    EXPECT_EQ(LineStarts(g), (std::vector<int>{0, 3, 6}));
    const int droid = FamilyIndex(*SharedFont(), "Droid Sans Fallback");
    ASSERT_EQ(g.glyphs().size(), 8u);
    for (const auto& gl : g.glyphs()) EXPECT_EQ(gl.fontIndex, droid);
    // Latin, Japanese kana and Thai in one line each take their face.
    ASSERT_TRUE(g.Populate("A\u3042\u0E01", Settings()));
    ASSERT_EQ(g.glyphs().size(), 3u);
    // Index 0 is the family the font was opened with; the other two characters come from faces
    // further down the chain.
    EXPECT_EQ(g.glyphs()[0].fontIndex, 0);
    EXPECT_EQ(g.glyphs()[1].fontIndex, droid);
    EXPECT_EQ(g.glyphs()[2].fontIndex, FamilyIndex(*SharedFont(), "Noto Sans Thai"));
}

TEST(TextGenerator, VisualOrderTextLaysOutAsGivenWithReorderingOff) {
    const std::string word = "\u0628\u064A\u062A";
    const std::string visual = BidiReorderer::LogicalToVisual(word);
    TextGenerator logical, given;
    ASSERT_TRUE(logical.Populate(word, Settings()));
    auto s = Settings();
    // The text is already joined and in visual order; reordering it again would turn it back to
    // front.
    s.bidiReordering = false;
    ASSERT_TRUE(given.Populate(visual, s));
    ASSERT_EQ(logical.glyphs().size(), given.glyphs().size());
    for (size_t i = 0; i < logical.glyphs().size(); ++i) {
        EXPECT_EQ(logical.glyphs()[i].glyphIndex, given.glyphs()[i].glyphIndex) << "same joined forms, same order";
        EXPECT_FLOAT_EQ(logical.glyphs()[i].origin.x, given.glyphs()[i].origin.x);
    }
}

// Text in visual order, as localized right-to-left tables give it, wraps as its reading order
// does: each case's visual form, laid out with reordering off, draws the same glyphs at the same
// places and on the same lines as the text itself laid out with reordering on.
TEST(TextGenerator, WrappedVisualOrderTextBreaksInReadingOrder) {
    const std::string w1 = "\u0645\u0631\u062D\u0628\u064B\u0627", w2 = "\u0647\u064A\u0627",
                      w3 = "\u0646\u0644\u0639\u0628", w4 = "\u0645\u0639\u064B\u0627";
    struct Case {
        const char* what;
        std::string text;
        std::string firstLine; // what fits on the first line
    };
    // firstLine is in reading order, and the rest of the text must go below it. The visual form of
    // a right-to-left paragraph begins with its last words, so breaking it from the left would
    // fill the first line with the wrong ones.
    const Case cases[] = {
        {"the greeting", w1 + "! " + w2 + " " + w3 + "!", w1 + "! " + w2},
        {"four words on two lines", w1 + " " + w2 + " " + w3 + " " + w4, w1 + " " + w2},
        {"a Latin name inside", w1 + " Pipkin " + w3 + " " + w4, w1 + " Pipkin"},
        {"digits and brackets", w1 + " (12) " + w3 + " " + w4, w1 + " (12)"},
        {"two paragraphs", w1 + " " + w2 + " " + w3 + "\n" + w4 + " " + w2 + " " + w1, w1 + " " + w2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Settings({PreferredWidth(c.firstLine) + 1, 400});
        // Aligning to the right makes x depend on each line's width, so a line with the wrong
        // words would also show up in the glyph positions.
        s.textAnchor = TextAnchor::UpperRight;
        TextGenerator logical, visual;
        ASSERT_TRUE(logical.Populate(c.text, s));
        // A case that stayed on one line would not test the breaking at all.
        ASSERT_GE(logical.lineCount(), 2);
        auto off = s;
        off.bidiReordering = false;
        // LogicalToVisual knows nothing of the rectangle and reorders each paragraph as one line,
        // so the generator has to recover the reading order before it can wrap.
        const std::string given = BidiReorderer::LogicalToVisual(c.text);
        ASSERT_TRUE(visual.Populate(given, off));
        ASSERT_EQ(visual.lineCount(), logical.lineCount());
        ASSERT_EQ(visual.glyphs().size(), logical.glyphs().size());
        for (size_t i = 0; i < logical.glyphs().size(); ++i) {
            EXPECT_EQ(visual.glyphs()[i].glyphIndex, logical.glyphs()[i].glyphIndex) << "glyph " << i;
            EXPECT_EQ(visual.glyphs()[i].line, logical.glyphs()[i].line) << "glyph " << i;
            EXPECT_NEAR(visual.glyphs()[i].origin.x, logical.glyphs()[i].origin.x, 0.01) << "glyph " << i;
            EXPECT_NEAR(visual.glyphs()[i].origin.y, logical.glyphs()[i].origin.y, 0.01) << "glyph " << i;
        }
        // Character boxes stay with the characters given.
        EXPECT_EQ(visual.characterCount(), static_cast<int>(DecodeUtf8(given).size()) + 1);
        EXPECT_EQ(visual.GetPreferredHeight(given, off), logical.GetPreferredHeight(c.text, s));
    }
}

// Japanese breaks between phrases: a line never ends inside a word while the line has another
// place to break, and cuts a phrase only when it is wider than the line.
TEST(TextGenerator, JapaneseBreaksBetweenPhrasesAndCutsAWordOnlyAsALastResort) {
    const std::string greeting = "\u3053\u3093\u306B\u3061\u306F\uFF01\u3042\u305D\u307C\u3046\uFF01";
    struct Case {
        const char* what;
        const char* fits; // what fits on a line
        std::vector<int> starts;
    };
    // The first phrase has 6 characters with its mark and the second has 5, so the second starts
    // at 6. In the narrow case the lines hold 3, 3, 2 and 3 characters: the first phrase is cut at
    // 3, but the line after it still ends at 6, where the next phrase begins.
    const Case cases[] = {
        // "konnichiwa!" and the start of "asobou!" would fit; the line still ends after the
        // greeting's first phrase instead of inside the next word.
        {"a phrase and a bit", "\u3053\u3093\u306B\u3061\u306F\uFF01\u3042", {0, 6}},
        {"the whole text", "\u3053\u3093\u306B\u3061\u306F\uFF01\u3042\u305D\u307C\u3046\uFF01", {0}},
        // Narrower than "konnichiwa!": cut as a last resort, then on at the next phrase.
        {"less than a phrase", "\u3053\u3093\u306B", {0, 3, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextGenerator g;
        ASSERT_TRUE(g.Populate(greeting, Settings({PreferredWidth(c.fits) + 1, 400})));
        EXPECT_EQ(LineStarts(g), c.starts);
    }
}

// [Texture contract]

TEST(TextGenerator, QuadsSampleTheirGlyphsAndSurviveATextureRebuild) {
    auto font = Font::CreateDynamicFontFromOSFont({"Comfortaa"}, 16, Font::TextureLimits{64, 256});
    int rebuilt = 0;
    // The handler is called for all fonts, so it adds 1 only when the notice is about this one;
    // the comparison gives 0 for the others.
    const int id = Font::AddTextureRebuiltHandler([&](Font& f) { rebuilt += &f == font.get(); });
    auto s = Settings({300, 60}, 24);
    s.font = font;
    TextGenerator g;
    ASSERT_TRUE(g.Populate("Pipkin", s));
    const auto before = Rasterize(g, *font, 300, 60, "pipkin-before");
    const auto ink = std::count_if(before.begin(), before.end(), [](uint8_t v) { return v > 128; });
    // Without this floor, two blank images would pass the comparison at the end.
    EXPECT_GT(ink, 300);

    // Thirty-six characters at size 40 overflow the small texture, so glyphs move and the texture
    // coordinates held by the generator go stale.
    font->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 40);
    EXPECT_GE(rebuilt, 1);
    // The generator may not answer from its earlier result just because the text and settings
    // match; it has to fetch new coordinates from the rebuilt texture.
    ASSERT_TRUE(g.Populate("Pipkin", s)) << "same text and settings, but the texture changed";
    const auto after = Rasterize(g, *font, 300, 60, "pipkin-after");
    // Equal pixels show that the new quads have the same places as before and sample the same
    // glyphs, wherever those now lie in the texture.
    EXPECT_EQ(before, after);
    Font::RemoveTextureRebuiltHandler(id);
}

TEST(TextGenerator, SampleTextsRenderLegibly) {
    // Not pixel-compared (fonts and FreeType move); each sample must put ink in its box.
    const std::pair<const char*, std::string> samples[] = {
        {"latin", "<b>Pipkin</b> plays <color=#E05A2BFF>today</color>!\nA second, <i>slanted</i> line."},
        {"arabic", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 abc 123"},
        {"chinese", "\u4F60\u597D\uFF0C\u4E16\u754C\u3002\u3053\u3093\u306B\u3061\u306F"},
        {"cyrillic", "\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440!"},
    };
    for (const auto& [name, text] : samples) {
        TextGenerator g;
        auto s = Settings({420, 90}, 24);
        s.textAnchor = TextAnchor::MiddleCenter;
        ASSERT_TRUE(g.Populate(text, s));
        const auto image = Rasterize(g, *SharedFont(), 420, 90, name);
        // A low bar on purpose: 400 of the image's 37800 pixels is about one in a hundred, which
        // blank output misses and a change of font version should still clear.
        EXPECT_GT(std::count_if(image.begin(), image.end(), [](uint8_t v) { return v > 128; }), 400) << name;
    }
}

TEST(TextGenerator, LayoutIsDeterministicAcrossFonts) {
    // Arabic, Chinese and bold text bring several faces and a second style into play, so the order
    // in which glyphs enter the texture is tested too.
    const std::string text = "Pipkin \u0645\u0631\u062D\u0628\u0627 \u4F60\u597D <b>bold</b>";
    auto run = [&] {
        // Each run opens its own font, so the texture is packed from the beginning and nothing
        // carries over from the first run to the second.
        auto font = Font::CreateDynamicFontFromOSFont("Comfortaa", 16);
        auto s = Settings({150, 200});
        s.font = font;
        TextGenerator g;
        g.Populate(text, s);
        std::vector<float> out;
        for (const auto& v : g.verts()) {
            out.insert(out.end(), {v.position.x, v.position.y, v.uv0.x, v.uv0.y});
        }
        return out;
    };
    // The floats are compared exactly: layout and packing may depend on nothing but the text, the
    // settings and the font files.
    EXPECT_EQ(run(), run());
}

} // namespace
