// The console: capture from every thread, the hand-over, capacity, message groups, their stored
// form and toasts, and "Write to file".
#include "DevToolsFixture.h"

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

using namespace VumoDebug;
using engine::LogType;

namespace {

// A logged line first waits in a pending queue, and HandOver() moves it to the buffer that
// ConsoleTexts() copies. That is why these tests create the overlay first, log, hand over and then
// read.
class ConsoleTest : public devtools_testing::DevToolsFixture {};

// The comparison is by exact text, so key order and the lack of spaces matter too. The two orders
// are the smallest int and the next one up, which keeps both built-in groups ahead of a group
// added with order 0.
constexpr const char* kFreshGroups = R"({"Groups":[{"m_Name":"Ungrouped","m_ToastLevel":0,"m_Order":-2147483648},)"
                                     R"({"m_Name":"DevUI","m_ToastLevel":0,"m_Order":-2147483647}]})";

TEST_F(ConsoleTest, LinesFromWorkerThreadsReachTheConsoleAtTheHandOver) {
    DevUI& ui = Overlay();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                engine::Debug::Log("  worker " + std::to_string(t) + " line " + std::to_string(i) + "\n");
        });
    // The workers must be joined before the count is read, or it could be taken while lines are
    // still coming in. Four workers with 50 lines each make exactly 200.
    for (auto& w : workers) w.join();
    EXPECT_EQ(ui.pendingCount(), 200u);
    EXPECT_TRUE(ui.ConsoleMessagesCopy().empty()) << "lines wait for the main thread";
    ui.HandOver();
    std::vector<std::string> texts = ConsoleTexts();
    ASSERT_EQ(texts.size(), 200u);
    // 200 lines could still hide one lost and one doubled; 200 different texts rule that out.
    std::set<std::string> unique(texts.begin(), texts.end());
    EXPECT_EQ(unique.size(), 200u);
    EXPECT_TRUE(unique.count("worker 3 line 49")) << "white space is trimmed";
    // Each worker's lines keep their order.
    int last = -1;
    // The four workers interleave in no fixed way, so the order can be checked within one worker's
    // lines but not across them.
    for (const std::string& t : texts)
        if (t.rfind("worker 2 ", 0) == 0) {
            int n = std::stoi(t.substr(t.rfind(' ') + 1));
            EXPECT_GT(n, last);
            last = n;
        }
}

TEST_F(ConsoleTest, ExceptionsCarryTheirTrace) {
    DevUI& ui = Overlay();
    try {
        throw std::runtime_error("broken jar");
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    ui.HandOver();
    auto lines = ui.ConsoleMessagesCopy();
    // An ASSERT rather than an EXPECT, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().LogType, LogType::Exception);
    EXPECT_NE(lines.back().Message.find("broken jar"), std::string::npos);
}

TEST_F(ConsoleTest, CapacityDropsTheOldestAndIsHeldToItsRange) {
    DevUI& ui = Overlay();
    EXPECT_EQ(ui.maxConsoleMessages(), 500);
    ui.HandOver();
    // Lines the overlay may have logged before this point would take up capacity and shift the
    // counts below.
    ui.ClearConsole();
    for (int i = 0; i < 501; ++i) engine::Debug::Log("line " + std::to_string(i));
    ui.HandOver();
    auto texts = ConsoleTexts();
    ASSERT_EQ(texts.size(), 500u);
    EXPECT_EQ(texts.front(), "line 1");
    EXPECT_EQ(texts.back(), "line 500");

    ui.SetMaxConsoleMessages(10);
    ui.HandOver();
    texts = ConsoleTexts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts.front(), "line 491");

    // The capacity is held between 10 and 5000, both ends included. A value outside is moved to
    // the nearer end, not refused: 9 and -4 become 10, and 5001 becomes 5000.
    struct Case {
        int asked, held;
    } cases[] = {{9, 10}, {-4, 10}, {10, 10}, {5000, 5000}, {5001, 5000}, {1234, 1234}};
    for (const Case& c : cases) {
        ui.SetMaxConsoleMessages(c.asked);
        EXPECT_EQ(ui.maxConsoleMessages(), c.held) << c.asked;
    }
}

TEST_F(ConsoleTest, GroupsAreStoredAsTheirExactJson) {
    DevUI& ui = Overlay();
    EXPECT_EQ(engine::PlayerPrefs::GetString(DevUI::kGroupsPreference), kFreshGroups);
    // Pipkin is added first but stored last: with equal orders of 0 the groups go by name. No save
    // is called here, so adding a group and setting its level must write the preference
    // themselves. The level Warnings is stored as the number 3.
    ui.AddConsoleMessageGroup("Pipkin", 0);
    ui.AddConsoleMessageGroup("Downloader", 0);
    ui.SetToastLevel("Downloader", ConsoleMessageLevel::Warnings);
    EXPECT_EQ(engine::PlayerPrefs::GetString(DevUI::kGroupsPreference),
              R"({"Groups":[{"m_Name":"Ungrouped","m_ToastLevel":0,"m_Order":-2147483648},)"
              R"({"m_Name":"DevUI","m_ToastLevel":0,"m_Order":-2147483647},)"
              R"({"m_Name":"Downloader","m_ToastLevel":3,"m_Order":0},)"
              R"({"m_Name":"Pipkin","m_ToastLevel":0,"m_Order":0}]})");
}

TEST_F(ConsoleTest, StoredLevelsAndOrdersSurviveARestart) {
    {
        // The inner scope ends this reference before Destroy() removes the overlay behind it.
        DevUI& ui = Overlay();
        ui.AddConsoleMessageGroup("Downloader", 5);
        ui.SetToastLevel("Downloader", ConsoleMessageLevel::Errors);
    }
    DevUI::Destroy();
    engine::PlayerPrefs::ResetForTesting(); // read back from the file
    DevUI& ui = Overlay();
    // The code asks for order 99, but the stored order 5 wins. Adding a group whose name is
    // already stored takes up the stored entry, level included.
    ui.AddConsoleMessageGroup("Downloader", 99);
    const auto& groups = ui.consoleMessageGroups();
    auto it = std::find_if(groups.begin(), groups.end(), [](const auto& g) { return g.m_Name == "Downloader"; });
    // The end iterator must not be dereferenced below, so a missing group stops the test here.
    ASSERT_NE(it, groups.end());
    EXPECT_EQ(it->m_Order, 5);
    EXPECT_EQ(it->m_ToastLevel, ConsoleMessageLevel::Errors);
}

TEST_F(ConsoleTest, AStoredGroupListThatDoesNotParseReadsAsDefaults) {
    // The texts fail at different depths: no JSON at all, a list that is a number, a root that is
    // an array, a name that is a number, and lastly a valid name with a level out of range and an
    // order that is text.
    const char* stored[] = {
        "not json",
        R"({"Groups":5})",
        R"([1,2])",
        R"({"Groups":[{"m_Name":7,"m_ToastLevel":3}]})",
        R"({"Groups":[{"m_Name":"Ungrouped","m_ToastLevel":99,"m_Order":"x"}]})",
    };
    for (const char* text : stored) {
        // The text has to be in place before Overlay(), which reads it while making the overlay.
        // Destroy() at the end of the pass makes the next text meet a new overlay.
        engine::PlayerPrefs::SetString(DevUI::kGroupsPreference, text);
        DevUI& ui = Overlay();
        const auto& groups = ui.consoleMessageGroups();
        ASSERT_GE(groups.size(), 2u) << text;
        EXPECT_EQ(groups[0].m_Name, "Ungrouped") << text;
        EXPECT_EQ(groups[0].m_ToastLevel, ConsoleMessageLevel::None) << text;
        EXPECT_EQ(groups[1].m_Name, "DevUI") << text;
        DevUI::Destroy();
    }
}

TEST_F(ConsoleTest, ToastsFollowTheLevelsOfTheContextsGroups) {
    // One group that holds the context and whose level lets the line through is enough for a
    // toast. Ungrouped counts just for lines without a context: the fifth case has Ungrouped at
    // Messages and still shows nothing, as its groups are at None and Errors. The level Exceptions
    // lets asserts through as well, but not errors.
    struct Case {
        const char* name;
        ConsoleMessageLevel ungrouped, first, second;
        bool inFirst, inSecond;
        LogType type;
        bool toast;
    } cases[] = {
        {"warning in a group at Warnings", ConsoleMessageLevel::None, ConsoleMessageLevel::Warnings,
         ConsoleMessageLevel::None, true, false, LogType::Warning, true},
        {"warning with no context, Ungrouped None", ConsoleMessageLevel::None, ConsoleMessageLevel::Warnings,
         ConsoleMessageLevel::None, false, false, LogType::Warning, false},
        {"warning with no context, Ungrouped Messages", ConsoleMessageLevel::Messages, ConsoleMessageLevel::None,
         ConsoleMessageLevel::None, false, false, LogType::Warning, true},
        {"error in groups at None and Errors", ConsoleMessageLevel::Messages, ConsoleMessageLevel::None,
         ConsoleMessageLevel::Errors, true, true, LogType::Error, true},
        {"warning in groups at None and Errors", ConsoleMessageLevel::Messages, ConsoleMessageLevel::None,
         ConsoleMessageLevel::Errors, true, true, LogType::Warning, false},
        {"exception in a group at Exceptions", ConsoleMessageLevel::None, ConsoleMessageLevel::Exceptions,
         ConsoleMessageLevel::None, true, false, LogType::Exception, true},
        {"error in a group at Exceptions", ConsoleMessageLevel::None, ConsoleMessageLevel::Exceptions,
         ConsoleMessageLevel::None, true, false, LogType::Error, false},
        {"assert in a group at Exceptions", ConsoleMessageLevel::None, ConsoleMessageLevel::Exceptions,
         ConsoleMessageLevel::None, true, false, LogType::Assert, true},
    };
    for (const Case& c : cases) {
        DevUI& ui = Overlay();
        // Both groups can hold this same context, which is how one line comes to belong to two
        // groups.
        auto shared = std::make_shared<ConsoleContext>(ConsoleContext{"shared"});
        ui.AddConsoleMessageGroup("First", c.inFirst ? shared : nullptr, 0);
        ui.AddConsoleMessageGroup("Second", c.inSecond ? shared : nullptr, 1);
        ui.SetToastLevel("Ungrouped", c.ungrouped);
        ui.SetToastLevel("First", c.first);
        ui.SetToastLevel("Second", c.second);
        ui.HandOver();
        // Taken after a hand-over, so that toasts from earlier lines are not counted for the line
        // logged next.
        std::size_t before = ui.toastMessages().size();
        // The condition covers both flags, since || binds tighter than ?:, so a line in neither
        // group is logged with no context.
        DevUI::Log(c.inFirst || c.inSecond ? shared : nullptr, c.type, "toast?");
        ui.HandOver();
        EXPECT_EQ(ui.toastMessages().size() - before, c.toast ? 1u : 0u) << c.name;
        DevUI::Destroy();
        // Groups and levels are stored in the preferences and outlive Destroy(); without this the
        // next case would start from this one's groups.
        engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(ConsoleTest, AGoneContextCountsAsNoContext) {
    DevUI& ui = Overlay();
    ConsoleContextPtr context = ui.AddConsoleMessageGroup("Menu", 0);
    ui.SetToastLevel("Menu", ConsoleMessageLevel::Messages);
    DevUI::Log(context, LogType::Log, "while alive");
    // This drops the last owner: neither the waiting line nor the group keeps the context alive.
    // The line then falls to Ungrouped, whose level is None, so Menu's level Messages no longer
    // yields a toast. The line still reaches the console.
    context.reset();
    ui.HandOver();
    EXPECT_EQ(ui.toastMessages().size(), 0u) << "decided when handed over, with the context gone";
    EXPECT_EQ(ConsoleTexts().back(), "while alive");
}

TEST_F(ConsoleTest, ToastsExpireAfterTenSeconds) {
    DevUI& ui = Overlay();
    ui.SetToastLevel("Ungrouped", ConsoleMessageLevel::Messages);
    engine::Debug::Log("hello");
    ui.HandOver();
    ASSERT_EQ(ui.toastMessages().size(), 1u);
    EXPECT_EQ(ui.toastMessages()[0].Message, "hello");
    Frames(590); // 9.83 s
    ui.ExpireToasts();
    EXPECT_EQ(ui.toastMessages().size(), 1u);
    // 590 and 12 frames at 60 a second make 602, or 10.03 s, just past the limit.
    Frames(12);
    ui.ExpireToasts();
    EXPECT_TRUE(ui.toastMessages().empty());
}

TEST_F(ConsoleTest, WriteToFileAppendsTheBufferEachTime) {
    DevUI& ui = Overlay();
    ui.HandOver();
    ui.ClearConsole();
    engine::Debug::Log("first line");
    engine::Debug::LogWarning("second line");
    ui.HandOver();
    std::filesystem::path path = ui.WriteConsoleToFile();
    ASSERT_EQ(path, engine::Paths::persistentDataPath() / "exportedConsole.txt");
    ui.HandOver(); // the "Wrote console log" line joins the buffer
    EXPECT_EQ(ConsoleTexts().back(), "Wrote console log to file " + path.string());
    // The second write adds the whole buffer again, now three lines long, so the file ends with 2
    // + 3 = 5 lines. The message about this second write is not in the file, because it is logged
    // after the buffer was written.
    ui.WriteConsoleToFile();
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "first line\nsecond line\n"
                         "first line\nsecond line\nWrote console log to file " +
                             path.string() + "\n");
}

TEST_F(ConsoleTest, PagesAndClientsAreAddedAndRemoved) {
    DevUI& ui = Overlay();
    EXPECT_EQ(ui.pageNames(), (std::vector<std::string>{"Settings", "External", "Console"}));
    // The returned number identifies the page for RemovePage(); clients below work the same way. A
    // new page goes after the three built-in ones.
    int page = ui.AddPage("Downloads", [] {});
    EXPECT_EQ(ui.pageNames().back(), "Downloads");
    ui.RemovePage(page);
    EXPECT_EQ(ui.pageNames().size(), 3u);
    EXPECT_EQ(ui.clientNames(), (std::vector<std::string>{"Frame Rate Stats", "Memory Stats", "Disk Space"}));
    int client = ui.AddClient(
        "Probe", [] {}, true);
    EXPECT_TRUE(ui.IsClientEnabled(client));
    ui.SetClientEnabled(client, false);
    EXPECT_FALSE(ui.IsClientEnabled(client));
    ui.RemoveClient(client);
    EXPECT_EQ(ui.clientNames().size(), 3u);
}

} // namespace
