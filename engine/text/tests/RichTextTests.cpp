// Rich-text markup: which tags are taken out, what each character's style ends up as.
#include "engine/text/Utf8.h"
#include "engine/text/internal/RichText.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::text_internal;

namespace {

// Runs markup through ParseRichText and compares the visible characters with the lists that run
// beside them: colour, style, size and source hold one entry per visible character. A tag that
// does not parse stays in the text as ordinary characters. kBase is a colour that no tag in these
// tests produces, so a character showing it has surely kept the base colour.
const glm::u8vec4 kBase{10, 20, 30, 255};

StyledText Parse(const std::string& text, FontStyle base = FontStyle::Normal) {
    return ParseRichText(DecodeUtf8(text), true, base, kBase);
}

TEST(RichText, NestedTagsApplyInnermostAndRestoreOnClose) {
    const auto t = Parse("<color=red>a<color=#0000FF>b</color>c</color>d");
    ASSERT_EQ(EncodeUtf8(t.chars), "abcd");
    EXPECT_EQ(t.color[0], glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(t.color[1], glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(t.color[2], glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(t.color[3], kBase);
    // source gives each visible character's index in the marked-up text: the first tag is 11 long,
    // so a is at 11; the next tag fills 12 to 26, so b is at 27.
    EXPECT_EQ(t.source, (std::vector<int>{11, 27, 36, 45}));
}

TEST(RichText, StylesCombineAndMisnestedClosesStillBalance) {
    const auto t = Parse("<b>a<i>b</b>c</i>d");
    ASSERT_EQ(EncodeUtf8(t.chars), "abcd");
    EXPECT_EQ(static_cast<FontStyle>(t.style[0]), FontStyle::Bold);
    EXPECT_EQ(static_cast<FontStyle>(t.style[1]), FontStyle::BoldAndItalic);
    // The closing b ends the bold run though the italic one was opened later, so c is left with
    // italic only.
    EXPECT_EQ(static_cast<FontStyle>(t.style[2]), FontStyle::Italic);
    EXPECT_EQ(static_cast<FontStyle>(t.style[3]), FontStyle::Normal);
    // A base style stays in force whatever the tags do.
    const auto b = Parse("x</b>", FontStyle::Bold);
    // No b tag is open here, so the closing tag is kept as four visible characters.
    EXPECT_EQ(EncodeUtf8(b.chars), "x</b>");
    EXPECT_EQ(static_cast<FontStyle>(b.style[0]), FontStyle::Bold);
}

TEST(RichText, SizeTagsTakeNumbersOnly) {
    struct Case {
        std::string text;
        std::string visible;
        float size; // of the first visible character
    };
    // Size 0 means that no size tag applies. In the refused cases the first visible character is
    // the tag's own opening bracket.
    const Case cases[] = {
        {"<size=30>x</size>", "x", 30},  {"<size=12.5>x", "x", 12.5f}, {"<size=\"18\">x", "x", 18},
        {"<size=5000>x", "x", 1000}, // clamped
        {"<size=-3>x", "<size=-3>x", 0}, {"<size=>x", "<size=>x", 0},  {"<size=1e3>x", "<size=1e3>x", 0},
    };
    for (const auto& c : cases) {
        const auto t = Parse(c.text);
        EXPECT_EQ(EncodeUtf8(t.chars), c.visible) << c.text;
        EXPECT_FLOAT_EQ(t.size[0], c.size) << c.text;
    }
}

TEST(RichText, ColourValuesParseOrStayText) {
    struct Case {
        std::string value;
        bool ok;
        glm::u8vec4 color;
    };
    // Six digits give alpha 255, and eight carry their own, so 80 becomes 128. Names ignore case,
    // and quotes must come in pairs.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#ff800080", true, {255, 128, 0, 128}},
        {"'#00FF00'", true, {0, 255, 0, 255}},
        {"Yellow", true, {255, 255, 0, 255}},
        {"#FFF", false, {}},
        {"#GG0000", false, {}},
        {"#FF0000FF00", false, {}},
        {"\"red", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        glm::u8vec4 out{0};
        EXPECT_EQ(ParseColor(DecodeUtf8(c.value), out), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(out, c.color) << c.value;
        }
    }
}

TEST(RichText, TagsDoNotSpanLinesOrOtherTags) {
    EXPECT_EQ(EncodeUtf8(Parse("<b\n>x").chars), "<b\n>x");
    EXPECT_EQ(EncodeUtf8(Parse("<<b>x").chars), "<x");
    // The whole tag stays text: 7 characters up to the equals sign, 80 letters, the bracket and
    // the x make 89.
    EXPECT_EQ(EncodeUtf8(Parse("<color=" + std::string(80, 'a') + ">x").chars).size(), 89u);
}

} // namespace
