// The crash test: every button's failure is logged at the page boundary (or where its thread
// ends) and the process goes on; custom items by name.
#include "DevToolsFixture.h"

#include "devtools/CrashTest.h"

#include <gtest/gtest.h>

using namespace VumoDebug;

namespace {

class CrashTestTest : public devtools_testing::DevToolsFixture {
protected:
    // The custom items are static and outlive a test, so one left behind would show up in the next
    // test's Entries().
    void TearDown() override {
        CrashTest::CustomCrashes().clear();
        DevToolsFixture::TearDown();
    }
    // Returns a copy, so the entry stays usable after the list from Entries() is gone. For an
    // unknown name the test is marked as failed and the entry returned has an empty function.
    static CrashTest::Entry Find(const std::string& name) {
        for (const CrashTest::Entry& e : CrashTest::Entries())
            if (e.Name == name) return e;
        ADD_FAILURE() << name;
        return {};
    }
};

// RunGuarded() returns true when the function ends normally and false when it caught an exception,
// which it logs. "Stack Overflow" is the one button here that ends without a failure.
TEST_F(CrashTestTest, EachButtonsFailureIsLoggedAndThePageGoesOn) {
    struct Case {
        const char* button;
        const char* logged; // part of the Exception line; null: no failure
    } cases[] = {
        {"Application Exception", "std::runtime_error: Application Exception"},
        {"Null Reference", "VumoDebug::NullReferenceException: Object reference not set"},
        {"Float Divide By Zero", "std::domain_error: Attempted to divide by zero."},
        {"Integer Divide By Zero", "std::domain_error: Attempted to divide by zero."},
        {"Stack Overflow", nullptr},
        {"Duplicates in Dictionary",
         "std::invalid_argument: An item with the same key has already been added. Key: key1"},
        {"Out of Range in Array", "std::out_of_range"},
    };
    for (const Case& c : cases) {
        // Cleared for each button so that the count of 1 belongs to this button alone; the two
        // divide buttons log the same text.
        logs.clear();
        bool ran = DevUI::RunGuarded(Find(c.button).CrashMethodFn);
        EXPECT_EQ(ran, c.logged == nullptr) << c.button;
        if (c.logged) {
            EXPECT_EQ(CountLogs(engine::LogType::Exception, c.logged), 1) << c.button;
        }
    }
    logs.clear();
    DevUI::RunGuarded(Find("Float Divide By Zero").CrashMethodFn);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].type, engine::LogType::Log);
    EXPECT_EQ(logs[0].message, "Infinity") << "the quotient is logged before the failure";
}

TEST_F(CrashTestTest, TheThreadsFailureEndsOnlyThatThreadAndReachesTheConsole) {
    DevUI& ui = Overlay();
    // The guard covers the calling thread. The button just starts a thread and returns, so the
    // result is true although the thread fails.
    EXPECT_TRUE(DevUI::RunGuarded(Find("Null Reference in Thread").CrashMethodFn)) << "the page goes on drawing";
    // The thread fails in its own time, so frames run until its line shows up. A frame may already
    // have handed the line over, hence the look at both the queue and the buffer.
    ASSERT_TRUE(FramesUntil([&] { return ui.pendingCount() > 0 || !ui.ConsoleMessagesCopy().empty(); }));
    ui.HandOver();
    auto lines = ui.ConsoleMessagesCopy();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().LogType, engine::LogType::Exception);
    EXPECT_NE(lines.back().Message.find("NullReferenceException"), std::string::npos);
}

TEST_F(CrashTestTest, CustomItemsByNameAndThePageOnTheOverlay) {
    int first = 0, second = 0;
    // An item without a name or without a function is ignored, not stored.
    CrashTest::AddCrashTestItem("", [&] { ++first; });
    CrashTest::AddCrashTestItem("Nothing", nullptr);
    EXPECT_TRUE(CrashTest::CustomCrashes().empty());
    CrashTest::AddCrashTestItem("Mine", [&] { ++first; });
    // A second item with the same name replaces the first: one entry is left, and running it
    // raises second, not first.
    CrashTest::AddCrashTestItem("Mine", [&] { ++second; });
    ASSERT_EQ(CrashTest::CustomCrashes().size(), 1u);
    std::vector<CrashTest::Entry> entries = CrashTest::Entries();
    EXPECT_EQ(entries.back().Name, "Mine");
    entries.back().CrashMethodFn();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    DevUI& ui = Overlay();
    CrashLogger::Initialize(ui);
    // The second call must find the page already there and add no other.
    CrashLogger::Initialize(ui);
    auto pages = ui.pageNames();
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Crash Test"), 1);
}

} // namespace
