// Bug reports: the report text's layout, the device facts (name and identifier blank), and the
// upload to a local recording server with each outcome's line, its time-out and its off state.
#include "DevToolsFixture.h"

#include "engine/input/SystemInfo.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/HttpTestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

using namespace VumoDebug;

namespace {

// Each test gets its own fixture object and so its own server with an empty request list. The
// reporter is pointed at it once the base fixture is set up.
class BugReportTest : public devtools_testing::DevToolsFixture {
protected:
    engine::testing::HttpTestServer server;
    void SetUp() override {
        DevToolsFixture::SetUp();
        BugReporter::SetServiceBaseUrl(server.url() + "/");
    }
    // Runs frames until the reporter's sending flag clears, and returns false if the limit passes
    // first. The limit must stay above the time-out the tests set and below the 30 seconds of the
    // silent answer.
    bool UploadEnds() {
        return FramesUntil([] { return !BugReporter::Instance().IsSendingBugReport(); }, 15.0);
    }
};

// Sections keep the order of their first Add, and the comma leads the following section's line.
// Adding appInfo again replaces its value in place: {"a":2} still comes before extra.
TEST(BugReport, TextLayoutBySections) {
    BugReport none;
    EXPECT_EQ(none.ToJsonString(), "{\n}\n");
    BugReport one;
    one.Add("appInfo", R"({"a":1})");
    EXPECT_EQ(one.ToJsonString(), "{\n\"appInfo\" : {\"a\":1}\n}\n");
    BugReport two;
    two.Add("appInfo", R"({"a":1})");
    two.Add("extra", "[]");
    two.Add("appInfo", R"({"a":2})");
    EXPECT_EQ(two.ToJsonString(), "{\n\"appInfo\" : {\"a\":2}\n,\"extra\" : []\n}\n");
}

TEST_F(BugReportTest, DeviceFactsLeaveTheDevicesNameAndIdentifierBlank) {
    ASSERT_FALSE(engine::SystemInfo::deviceUniqueIdentifier().empty()) << "the platform has one to leave out";
    // The ordered variant keeps the keys as written, which the checks on the first and last key
    // depend on; the plain json type would sort them.
    nlohmann::ordered_json facts = nlohmann::ordered_json::parse(SystemInfoRecord::Default().ToJson());
    ASSERT_EQ(facts.size(), 31u);
    EXPECT_EQ(facts.begin().key(), "deviceType");
    EXPECT_EQ(facts["deviceName"], "");
    EXPECT_EQ(facts["deviceUniqueIdentifier"], "");
    EXPECT_EQ(facts["deviceSystemVersion"], "");
    EXPECT_EQ(facts["deviceGeneration"], "");
    EXPECT_EQ(facts["supportsImageEffects"], true);
    EXPECT_EQ(facts["supportsRenderToCubemap"], true);
    EXPECT_EQ((--facts.end()).key(), "supportsVibration");
    std::string dump = SystemInfoRecord::Default().GetFields();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that does not scan the dump.
    EXPECT_EQ(dump.rfind("System Info:\ndeviceType:\n\tHandheld\ndeviceName:\n\t\ndeviceModel:", 0), 0u) << dump;
    EXPECT_NE(dump.find("\nsupportsImageEffects:\n\tTrue"), std::string::npos);
    EXPECT_TRUE(std::regex_match(UniversalSortableNow(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ)")));
}

TEST_F(BugReportTest, ExportPostsTheExactReportTextAndLogsEachOutcome) {
    // A 200 status alone is not success: the body must hold the number 1 as status. The string
    // "1", a 0 and text that is not JSON each count as a refusal, and only the 500 is logged as a
    // warning.
    struct Case {
        const char* name;
        int status;
        std::string body;
        engine::LogType type;
        std::string line;
    } cases[] = {
        {"accepted", 200, R"({"status":1})", engine::LogType::Log, "[Export] Upload complete"},
        {"refused without a title", 200, R"({"status":0})", engine::LogType::Log,
         R"([Export] Request failed: data = {"status":0})"},
        {"refused with a title", 200, R"({"status":0,"errorTitle":"Full","errorDescription":"Try later"})",
         engine::LogType::Log, "[Export] Request failed: error = Full: Try later"},
        {"unreadable answer", 200, "<html>", engine::LogType::Log, "[Export] Request failed: data = <html>"},
        {"wrong status type", 200, R"({"status":"1"})", engine::LogType::Log,
         R"([Export] Request failed: data = {"status":"1"})"},
        {"server error", 500, "oops", engine::LogType::Warning, "[Export] Upload failed: status = "},
    };
    DevUI& ui = Overlay();
    // Logged before any report is made, because each request body is searched for this line
    // further down.
    engine::Debug::Log("a line for the report");
    ui.HandOver();
    for (const Case& c : cases) {
        // Requests and logs start empty for each case, so the counts of one below belong to this
        // upload alone.
        server.ClearRequests();
        logs.clear();
        server.Route(BugReporter::kExportPath, {c.status, {{"Content-Type", "application/json"}}, c.body});
        // Made before the press, because the press logs a starting line that a later report could
        // contain.
        std::string expected = BugReporter::Instance().CreateBugReport().ToJsonString();
        BugReporter::Instance().SendBugReport();
        EXPECT_TRUE(BugReporter::Instance().IsSendingBugReport());
        BugReporter::Instance().SendBugReport(); // a second press while running does nothing
        ASSERT_TRUE(UploadEnds()) << c.name;
        EXPECT_EQ(CountLogs(engine::LogType::Log, "[Export] Starting upload to " + BugReporter::GetExportUrl() + "..."),
                  1);
        EXPECT_EQ(CountLogs(c.type, c.line), 1) << c.name;
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].Header("content-type"), "application/json");
        // The text is the report as made at the press (its time may tick over a second).
        auto strip = [](std::string t) { return std::regex_replace(t, std::regex(R"("dateTime":"[^"]*")"), ""); };
        EXPECT_EQ(strip(requests[0].body), strip(expected)) << c.name;
        EXPECT_NE(requests[0].body.find(R"("message":"a line for the report","logType":"Log")"), std::string::npos);
        EXPECT_EQ(requests[0].body.rfind("{\n\"appInfo\" : {\"productInfo\":", 0), 0u);
        EXPECT_NE(requests[0].body.find(R"("deviceUniqueIdentifier":"")"), std::string::npos);
    }
}

TEST_F(BugReportTest, AnUploadThatGetsNoAnswerEndsAfterItsTimeOut) {
    Overlay();
    // The held answer would be a success, so a warning without a completion line shows that the
    // one second time-out ended the upload and not the reply.
    engine::testing::HttpTestServer::Response silent;
    silent.body = R"({"status":1})";
    silent.delaySeconds = 30.0;
    server.Route(BugReporter::kExportPath, silent);
    BugReporter::SetTimeoutSeconds(1);
    BugReporter::Instance().SendBugReport();
    ASSERT_TRUE(UploadEnds());
    server.ReleaseDelays();
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Export] Upload failed: status = Request timeout"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Export] Upload complete"), 0);
}

TEST_F(BugReportTest, NothingLeavesTheDeviceUntilAServiceIsConfigured) {
    // Undoes the address set by SetUp. The sending flag must be down straight after the press, and
    // the five frames give a stray request time to reach the server before the count.
    BugReporter::SetServiceBaseUrl("");
    Overlay();
    BugReporter::Instance().SendBugReport();
    EXPECT_FALSE(BugReporter::Instance().IsSendingBugReport());
    Frames(5);
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Export] No support service is configured"), 1);
}

TEST_F(BugReportTest, AReporterMadeAgainHasNoOldSubscribers) {
    Overlay();
    // The single section comes from the overlay, so destroying the overlay must leave the living
    // reporter with none. The reporter is then destroyed too, and the one Instance gives next must
    // also start empty.
    EXPECT_EQ(BugReporter::Instance().CreateBugReport().sections().size(), 1u);
    DevUI::Destroy();
    EXPECT_TRUE(BugReporter::Instance().CreateBugReport().sections().empty());
    BugReporter::Destroy();
    EXPECT_EQ(BugReporter::Instance().CreateBugReport().ToJsonString(), "{\n}\n");
}

} // namespace
