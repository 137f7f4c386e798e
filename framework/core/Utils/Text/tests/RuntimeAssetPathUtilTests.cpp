// RuntimeAssetPathUtil: free text to a safe file name.
#include "framework/core/Utils/Text/RuntimeAssetPathUtil.h"

#include <gtest/gtest.h>

using VumoUtils::RuntimeAssetPathUtil;

TEST(RuntimeAssetPathUtil, TurnsTextIntoASafeName) {
    struct Case {
        const char* text;
        int max;
        const char* expected;
    };
    // Beyond plain clean-up, the rows fix that the curly apostrophe turns into a straight one,
    // that "/" and "ü" vanish without a substitute, and that a cut after "ab_" also loses the
    // underscore.
    const Case cases[] = {
        {"  Hello, World!  ", 100, "Hello_World"},
        {"Pip\u2019s  big   plant?", 100, "Pip's_big_plant"},
        {"_a/b_", 100, "ab"},
        {"Grüne Wiese", 100, "Grne_Wiese"},
        {"ab cd", 3, "ab"},
        {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuntimeAssetPathUtil::GetValidNameFromText(c.text, c.max), c.expected) << c.text;
}
