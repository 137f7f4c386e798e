// CompositeFormat: one table of texts as translators write them (and get them wrong): escapes,
// alignment, formats, every kind of malformed item, and widths and indices far out of range.
#include "framework/core/Utils/Text/CompositeFormat.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using VumoUtils::CompositeFormat;

namespace {

class CompositeFormatTest : public engine::testing::EngineFixture {};

TEST_F(CompositeFormatTest, FormatsWellFormedItemsAndKeepsEveryBadOneAsWritten) {
    const std::vector<std::string> args{"Pip", "3", "Grüne"};
    struct Case {
        const char* text;
        std::string expected;
        int warnings;
    };
    const Case cases[] = {
        // Well formed.
        {"Hello {0}!", "Hello Pip!", 0},
        {"{1} of {1}, {0}", "3 of 3, Pip", 0},
        {"[{0,5}]", "[  Pip]", 0},
        {"[{0,-5}]", "[Pip  ]", 0},
        {"[{2,6}]", "[ Grüne]", 0}, // code points, not bytes
        {"[{0 , -4 }]", "[Pip ]", 0},
        {"[{0,2}]", "[Pip]", 0},
        {"{1:N2} apples", "3 apples", 0},
        {"{0,4:D}|", " Pip|", 0},
        {"{{0}} is {0}", "{0} is Pip", 0},
        {"}}{{", "}{", 0},
        {"{00}", "Pip", 0},
        {"", "", 0},
        // Placeholders without an argument, malformed items and lone braces stay as written.
        {"{3} left", "{3} left", 1},
        {"{999999}", "{999999}", 1},
        {"{1000000}", "{1000000}", 1},
        {"{99999999999999999999}", "{99999999999999999999}", 1},
        {"{-1}", "{-1}", 1},
        {"{ 0}", "{ 0}", 1},
        {"{}", "{}", 1},
        {"{x}", "{x}", 1},
        {"{0,}", "{0,}", 1},
        {"{0,x}", "{0,x}", 1},
        {"{0,- 3}", "{0,- 3}", 1},
        {"{0;1}", "{0;1}", 1},
        {"{0:{1}}", "{0:{1}}", 2},
        {"open {0", "open {0", 1},
        {"a { b", "a { b", 1},
        {"a } b {0}", "a } b Pip", 1},
        {"{0}}", "Pip}", 1},
        {"{{{0}}}", "{Pip}", 0},
        // Widths are limited, whatever their sign or size.
        {"{0,2000000000}", std::string(CompositeFormat::MaxAlignment - 3, ' ') + "Pip", 1},
        {"{0,-2147483648}", "Pip" + std::string(CompositeFormat::MaxAlignment - 3, ' '), 1},
        {"{0,99999999999999999999999}", std::string(CompositeFormat::MaxAlignment - 3, ' ') + "Pip", 1},
        {"{0,1000}", std::string(997, ' ') + "Pip", 0},
    };
    for (const Case& c : cases) {
        logs.clear();
        EXPECT_EQ(CompositeFormat::Format(c.text, args), c.expected) << c.text;
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "[CompositeFormat]"), c.warnings) << c.text;
    }
}

TEST_F(CompositeFormatTest, ALoggedMistakeNamesTheItemAndTheText) {
    EXPECT_EQ(CompositeFormat::Format("{2} and {0,3000}", {"a"}), "{2} and " + std::string(999, ' ') + "a");
    EXPECT_EQ(CountLogs(engine::LogType::Warning,
                        "[CompositeFormat] No argument for the format item {2} in \"{2} and {0,3000}\""),
              1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Alignment of {0,3000} limited to 1000 characters"), 1);
}

} // namespace
