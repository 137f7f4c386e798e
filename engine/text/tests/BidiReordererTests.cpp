// Logical-to-visual reordering of plain strings.
#include "engine/text/BidiReorderer.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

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

} // namespace
