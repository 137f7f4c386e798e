// LocaleTableWriter: the binary string table's bytes, block order kept, and refused sources.
#include "tools/content_build/LocaleTableWriter.h"

#include <gtest/gtest.h>

using pipkin::content::WriteLocaleTable;

TEST(LocaleTableWriter, WritesCountsAndLengthPrefixedStringsInSourceOrder) {
    std::string table, error;
    ASSERT_TRUE(WriteLocaleTable(R"({"latin": {"k": "Rosa"}, "en": {}})", table, error)) << error;
    // The two-argument string constructor keeps the zero bytes; a bare literal would stop at the
    // first one. "\x02" and "en" stay apart because a hex escape would swallow the e as another
    // digit.
    const std::string expected = std::string("\x02\x00\x00\x00", 4) + "\x05latin" + std::string("\x01\x00\x00\x00", 4) +
                                 "\x01k" + "\x04Rosa" + "\x02" + "en" + std::string("\x00\x00\x00\x00", 4);
    EXPECT_EQ(table, expected);

    ASSERT_TRUE(WriteLocaleTable(R"({"en": {"long": ")" + std::string(200, 'a') + R"("}})", table, error));
    // The offset skips 4 bytes of count, 3 of "en" with its length, 4 of count and 5 of "long"
    // with its length.
    EXPECT_EQ(table.substr(4 + 3 + 4 + 5, 2), "\xC8\x01") << "200 as two LEB128 bytes";
}

TEST(LocaleTableWriter, RefusesSourcesThatAreNotTablesOfTexts) {
    std::string table, error;
    for (const char* bad : {"[1]", R"({"en": "x"})", R"({"en": {"k": 3}})", R"({"": {}})", "{"}) {
        EXPECT_FALSE(WriteLocaleTable(bad, table, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
