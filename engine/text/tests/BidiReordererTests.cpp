// Logical-to-visual reordering of plain strings, and the way back.
#include "engine/text/BidiReorderer.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using engine::DecodeUtf8;

namespace {

TEST(BidiReorderer, LeftToRightTextIsUnchanged) {
    for (std::string text : {"", "Hello, world!", "line one\nline two", "123 + 456"}) {
        EXPECT_EQ(BidiReorderer::LogicalToVisual(text), text);
        EXPECT_FALSE(BidiReorderer::HasRightToLeft(text));
    }
}

TEST(BidiReorderer, ArabicIsReversedIntoJoinedForms) {
    const std::string word = "\u0628\u064A\u062A"; // ba, ya, ta
    EXPECT_TRUE(BidiReorderer::HasRightToLeft(word));
    const std::u32string visual = DecodeUtf8(BidiReorderer::LogicalToVisual(word));
    // Final ta, medial ya, initial ba, read left to right.
    EXPECT_EQ(visual, (std::u32string{0xFE96, 0xFEF4, 0xFE91}));
}

TEST(BidiReorderer, EachLineIsReorderedOnItsOwn) {
    const std::string text = "\u0628\u0627 abc\nxyz \u0628\u0627"; // ba-alef then Latin; Latin then ba-alef
    const std::u32string visual = DecodeUtf8(BidiReorderer::LogicalToVisual(text));
    const auto lf = visual.find(U'\n');
    ASSERT_NE(lf, std::u32string::npos);
    const std::u32string first = visual.substr(0, lf), second = visual.substr(lf + 1);
    // A right-to-left line: the Latin word comes first from the left, unreversed.
    EXPECT_EQ(first.substr(0, 3), U"abc");
    EXPECT_EQ(second.substr(0, 4), U"xyz ");
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(second.size(), 6u);
}

// Hebrew has no joined forms, so the way back must give the very text that was reordered:
// lines that start right to left, with Latin, digits, brackets and several lines.
TEST(BidiReorderer, VisualOrderReadsBackToTheReadingOrder) {
    const std::u32string shalom = U"\u05E9\u05DC\u05D5\u05DD", olam = U"\u05E2\u05D5\u05DC\u05DD";
    const std::u32string cases[] = {
        shalom,
        shalom + U" " + olam + U"!",
        shalom + U" Pipkin " + olam,
        shalom + U" (12) " + olam + U".",
        U"\"" + shalom + U"\" " + olam,
        shalom + U" abc def " + olam + U"\n" + olam + U" 3.5 " + shalom,
        U"Hello, world!",
        U"",
        // rich-text tags are markup: they come back whole, where they stood
        U"<b>" + shalom + U"</b> " + olam + U".",
        shalom + U" <b>" + olam + U"</b>.",
        shalom + U" <color=#ff0000>" + olam + U"</color> <size=40>" + shalom + U"</size>",
        U"<i>" + shalom + U"</i>",
    };
    for (const std::u32string& logical : cases) {
        const std::u32string visual = DecodeUtf8(BidiReorderer::LogicalToVisual(EncodeUtf8(logical)));
        std::vector<int> from;
        const std::u32string back = BidiReorderer::VisualToLogical(visual, &from);
        EXPECT_EQ(EncodeUtf8(back), EncodeUtf8(logical));
        ASSERT_EQ(from.size(), visual.size());
        std::vector<int> sorted(from);
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<int>(i)) << "a permutation";
        for (size_t i = 0; i < back.size(); ++i) {
            if (back[i] != U'(' && back[i] != U')' && back[i] != U'<' && back[i] != U'>') {
                EXPECT_EQ(back[i], visual[static_cast<size_t>(from[i])]);
            }
        }
    }
}

// An Arabic line that starts with a bold run keeps its tags whole in visual order, and the
// way back gives the tags in reading order around the same run.
TEST(BidiReorderer, TagsAreNotReversedWithTheTextAroundThem) {
    const std::string text = "<b>\u0628\u064A\u062A</b> \u0628\u0627"; // "<b>bayt</b> ba"
    const std::string visual = BidiReorderer::LogicalToVisual(text);
    EXPECT_NE(visual.find("<b>"), std::string::npos);
    EXPECT_NE(visual.find("</b>"), std::string::npos);
    EXPECT_EQ(visual.find("<b/>"), std::string::npos);
    EXPECT_LT(visual.find("</b>"), visual.find("<b>")) << "the run reads right to left";
    const std::string back = EncodeUtf8(BidiReorderer::VisualToLogical(DecodeUtf8(visual)));
    EXPECT_EQ(back.rfind("<b>", 0), 0u) << back;
    EXPECT_NE(back.find("</b> "), std::string::npos) << back;
}

} // namespace
