// ReleaseCodePages: the code pages go, the program runs on, and what it wrote stays.
#include "engine/io/CodePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Kilobytes of file pages the process has mapped, from /proc/self/status; -1 when unknown.
long ResidentFileKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "RssFile:", 8) == 0) kb = std::strtol(line + 8, nullptr, 10);
    std::fclose(f);
    return kb;
}

struct Shape {
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
};
struct Square : Shape {
    int Sides() const override { return 4; }
};

// Data the loader relocated (pointers) and data written at run time.
const char* const kNames[] = {"one", "two", "three"};
std::vector<int> g_Written;

} // namespace

TEST(CodePagesTest, ReleasedCodeRunsOnAndWrittenDataStays) {
    g_Written = {5, 3, 9, 1};
    std::unique_ptr<Shape> shape = std::make_unique<Square>();
    std::function<int(int)> twice = [](int x) { return 2 * x; };
    const long before = ResidentFileKb();

    const engine::CodePageRelease released = engine::ReleaseCodePages();
    if (released.skipped) GTEST_SKIP() << "a debugger is attached, or the platform cannot release code pages";
    const long after = ResidentFileKb();

    EXPECT_GT(released.objects, 1); // the test program and the libraries it stands on
    EXPECT_GT(released.bytes, 0u);
    ASSERT_GT(before, 0);
    EXPECT_LT(after, before);
    // Code of the program, of the C++ library and of the C library runs again.
    EXPECT_EQ(shape->Sides(), 4);
    EXPECT_EQ(twice(21), 42);
    std::sort(g_Written.begin(), g_Written.end());
    EXPECT_EQ(g_Written, (std::vector<int>{1, 3, 5, 9}));
    EXPECT_EQ(std::accumulate(g_Written.begin(), g_Written.end(), 0), 18);
    char text[32];
    std::snprintf(text, sizeof text, "%s-%d", kNames[2], 7);
    EXPECT_STREQ(text, "three-7");
    EXPECT_EQ(std::string(kNames[0]) + kNames[1], "onetwo");
    // A second release finds the code that ran since, and the program still runs after it.
    EXPECT_FALSE(engine::ReleaseCodePages().skipped);
    EXPECT_EQ(twice(shape->Sides()), 8);
}

TEST(CodePagesTest, SegmentsSmallerThanAskedAreKept) {
    const engine::CodePageRelease released = engine::ReleaseCodePages(static_cast<size_t>(-1));
    EXPECT_EQ(released.objects, 0);
    EXPECT_EQ(released.bytes, 0u);
}
