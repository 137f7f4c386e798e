// The line-by-line comparison: identical texts, a changed middle line with its neighbours, a
// changed first line, and a right text with fewer or more lines.
#include "games/plant_lab/kit/DebugUtils.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

TEST(PlantLabDebugUtils, LineBasedDiffPrintsEachDifferingLineWithTheOneBeforeOnBothSides) {
    struct Case {
        const char* name;
        const char* left;
        const char* right;
        const char* expected;
    };
    const Case cases[] = {
        {"identical", "a\nb\nc", "a\nb\nc", ""},
        {"empty lines kept", "a\n\nc", "a\n\nc", ""},
        {"a middle line", "a\nb\nc", "a\nX\nc", "left:\na\nb\nright:\na\nX\n"},
        {"two lines", "a\nb\nc", "a\nX\nY", "left:\na\nb\nright:\na\nX\nleft:\nb\nc\nright:\nX\nY\n"},
        {"the first line: nothing before it", "a\nb", "Z\nb", "left:\n\na\nright:\n\nZ\n"},
        {"right has fewer lines", "a\nb", "a", "left:\na\nb\nright:\na\n\n"},
        {"right's extra lines are not compared", "a", "a\nb\nc", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugUtils::LineBasedDiff(c.left, c.right), c.expected) << c.name;
    }
}

} // namespace
} // namespace Gruvio
