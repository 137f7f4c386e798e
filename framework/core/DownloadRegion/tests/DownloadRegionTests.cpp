// The download-region check against a real geolocation stand-in on 127.0.0.1: the region each
// answer gives, the analytics event and log lines of every outcome, the 10 s time-out and the
// 5 h validity on the engine's clock, the key taken from the built-in settings (URL-encoded, never
// logged), and the device's own region code.
#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/DownloadRegion/DownloadRegionService.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HttpTestServer.h"

#include <gtest/gtest.h>

using namespace VumoCore::DownloadRegion;
using VumoCore::Analytics::AnalyticsService;
using VumoCore::Analytics::EventInfo;

namespace {

// Runs the region check end to end against a local HTTP server, with settings written into a test
// package and a recorder in place of the analytics tracker. UsePrefs must run before a check
// starts, because the check reads its key and URL from those settings. Most tests start a bare
// operation through Start or Check; those about the device code and the validity go through the
// service. Time moves by frames, which lets the time-out and the expiry be tested without real
// waiting.
const char* kKey = "s3cret key&more";

// Keeps each tracked event in order of arrival and ignores timings and properties.
struct EventRecorder : VumoCore::Analytics::IAnalyticsTracker {
    std::vector<std::pair<std::string, EventInfo>> events;
    void TrackEvent(const std::string& name, const EventInfo& info) override { events.emplace_back(name, info); }
    void TimeEvent(const std::string&) override {}
    void SetProperty(const std::string&, const nlohmann::json&) override {}
};

class DownloadRegionTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        UsePrefs(kKey);
    }
    // Built-in settings with this key (none written when null), pointing at the local server.
    void UsePrefs(const char* key) {
        // An empty key still writes a settings file; only null takes the file away, which gives
        // the case of missing settings.
        if (key) {
            content.Write("Assets/Framework/VumoCore/Resources/IpApiPrefs_Generated.asset.json",
                          nlohmann::json{{"$type", "VumoCore.DownloadRegion.IpApiPrefs_Generated"},
                                         {"m_IpApiKey", key},
                                         {"m_IpApiUrl", server.url() + "/"}}
                              .dump());
        } else {
            std::filesystem::remove(content.root() /
                                    "Assets/Framework/VumoCore/Resources/IpApiPrefs_Generated.asset.json");
            content.Write("Assets/Framework/Other/Resources/Placeholder.txt", "x");
        }
        UsePackage(content.Build());
        // A new recorder for each call, so a test that loops over cases can expect its event at
        // index 0.
        tracker = std::make_shared<EventRecorder>();
        AnalyticsService::RegisterTracker(tracker);
    }
    // A fresh check on its own runner (the service keeps its check for hours).
    std::shared_ptr<DownloadRegionOperation> Start() {
        // The runner is a plain component whose only task is to carry the coroutine.
        auto runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        return DownloadRegionOperation::Create(runner, engine::Clock::UtcNow() + std::chrono::hours(5), nullptr);
    }
    std::shared_ptr<DownloadRegionOperation> Check() {
        auto op = Start();
        // Runs frames until the answer has arrived and the operation is done.
        EXPECT_TRUE(FramesUntil([&] { return op->isDone(); }));
        return op;
    }
    class Runner : public engine::Component {};
    bool AnyLogContains(const std::string& text) const {
        for (auto& line : logs)
            if (line.message.find(text) != std::string::npos) return true;
        return false;
    }
    engine::testing::HttpTestServer server;
    std::shared_ptr<EventRecorder> tracker;
};

// Each row is one server answer with the region it must give. The rows cover case-sensitive codes,
// a missing country code, a failed status, JSON that is not an object, cut-off JSON and an HTTP
// error.
TEST_F(DownloadRegionTest, AnswersOfTheGeolocationServiceGiveTheRegion) {
    struct Case {
        int status;
        const char* body;
        DownloadRegion result;
        const char* message; // part of the reported message
    } cases[] = {
        {200, R"({"status":"success","countryCode":"HK"})", DownloadRegion::Restricted, R"("HK")"},
        {200, R"({"status":"success","countryCode":"hk"})", DownloadRegion::NotRestricted, R"("hk")"},
        {200, R"({"status":"success","countryCode":"DE"})", DownloadRegion::NotRestricted, "DE"},
        {200, R"({"status":"success"})", DownloadRegion::NotRestricted, "success"},
        {200, R"({"status":"fail"})", DownloadRegion::Unknown, R"({"status":"fail"})"},
        {200, R"([1,2])", DownloadRegion::Unknown, "not a JSON object"},
        {200, R"({"status":"succ)", DownloadRegion::Unknown, "parse error"},
        {500, R"(oops)", DownloadRegion::Unknown, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Rebuilds the settings and the recorder, so the counts below belong to this row alone.
        UsePrefs(kKey);
        logs.clear();
        server.ClearRequests();
        server.RouteJson("/json/", c.body, c.status);
        auto op = Check();
        EXPECT_EQ(op->Result(), c.result);
        EXPECT_EQ(op->Status(), OperationStatus::Complete);
        ASSERT_EQ(tracker->events.size(), 1u);
        const auto& [name, info] = tracker->events[0];
        EXPECT_EQ(name, "Core Download Region Operation");
        EXPECT_EQ(info.at("Result"), ToString(c.result));
        // No device hook is set here, so the code is empty and the service has to decide.
        EXPECT_EQ(info.at("RegionCode"), "");
        EXPECT_NE(info.at("IpApiTestMessage").get<std::string>().find(c.message), std::string::npos)
            << info.at("IpApiTestMessage");
        EXPECT_EQ(info.at("IpApiTestResponseCode"), c.status);
        // The message and response code are logged only for an Unknown result; the event carries
        // them in every case.
        EXPECT_EQ(CountLogs(engine::LogType::Log,
                            "[DownloadRegionOperation] Ip-Api ResponseCode: " + std::to_string(c.status)),
                  c.result == DownloadRegion::Unknown ? 1 : 0);
        EXPECT_EQ(CountLogs(engine::LogType::Log, "[DownloadRegionOperation] Result: " + ToString(c.result)), 1);
        // Exactly one warning, from the empty device code. The answer without a country code must
        // not add a second.
        EXPECT_EQ(CountLogs(engine::LogType::Warning,
                            "Could not get region code. Make sure that GetDeviceRegionCodeFunc is set."),
                  1);

        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/json/");
        // The space and the "&" in the key must arrive escaped, or the server would see a cut-off
        // key and an extra parameter.
        EXPECT_EQ(requests[0].query, "fields=16386&key=s3cret%20key%26more");
        EXPECT_EQ(requests[0].Header("content-type"), "application/json");
        EXPECT_FALSE(AnyLogContains("s3cret")) << "the key never reaches a log";
    }
}

TEST_F(DownloadRegionTest, AServiceThatDoesNotAnswerTimesOutAfterTenSeconds) {
    engine::testing::HttpTestServer::Response slow{200, {}, R"({"status":"success","countryCode":"DE"})"};
    // Far longer than the 10 s time-out, so the answer cannot arrive first.
    slow.delaySeconds = 60;
    server.Route("/json/", slow);
    auto op = Start();
    // After these frames the check must still be waiting; the next 120 take it past the limit.
    Frames(9 * 60);
    EXPECT_TRUE(op->keepWaiting());
    Frames(2 * 60);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->Result(), DownloadRegion::Unknown);
    EXPECT_EQ(tracker->events.at(0).second.at("IpApiTestMessage"), "Request timeout");
    server.ReleaseDelays();
}

TEST_F(DownloadRegionTest, WithoutAKeyOrSettingsNoRequestIsSent) {
    // The two values differ in their cause: settings with an empty key, and no settings at all.
    // Both must end the same way, apart from the warning checked below.
    for (const char* key : {"", static_cast<const char*>(nullptr)}) {
        UsePrefs(key);
        logs.clear();
        auto op = Start();
        // Create runs the first step itself, and without a key that step already completes the
        // operation.
        EXPECT_TRUE(op->isDone()) << "finished inside the first step";
        EXPECT_EQ(op->Result(), DownloadRegion::Unknown);
        EXPECT_EQ(tracker->events.at(0).second.at("IpApiTestMessage"), "Wrong ip-api key!");
        EXPECT_EQ(tracker->events.at(0).second.at("IpApiTestResponseCode"), 0);
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "no ip-api key will be sent"), key ? 0 : 1);
    }
    // Checked after both rounds, so it covers the two cases together.
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(DownloadRegionTest, TheDevicesRegionCodeDecidesFirst) {
    // Set before the service is first used, because the check reads the hook as soon as it starts.
    DownloadRegionOperation::GetDeviceRegionCodeFunc() = [] { return std::string("CN"); };
    auto op = DownloadRegionService::Instance()->DownloadRegionOperation();
    // No frame has run yet: a restricted device code completes the check inside the call.
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->Result(), DownloadRegion::Restricted);
    EXPECT_EQ(tracker->events.at(0).second.at("RegionCode"), "CN");
    EXPECT_EQ(server.Requests().size(), 0u);
    for (const char* code : {"CN", "TW", "HK", "MO"})
        EXPECT_TRUE(DownloadRegionOperation::IsRegionCodeInRestrictedRegion(code));
    // Lower case, another country and a longer code that starts with "CN" must all fail the exact
    // comparison.
    for (const char* code : {"cn", "US", "CHN"})
        EXPECT_FALSE(DownloadRegionOperation::IsRegionCodeInRestrictedRegion(code));
}

TEST_F(DownloadRegionTest, OneCheckServesFiveHours) {
    server.RouteJson("/json/", R"({"status":"success","countryCode":"DE"})");
    int completions = 0;
    auto service = DownloadRegionService::Instance();
    // Added before the first check is requested, so that no completion is missed.
    service->OnDownloadRegionOperationCompleteAction.Add([&](DownloadRegionOperation&) { ++completions; });
    auto first = service->DownloadRegionOperation();
    ASSERT_TRUE(FramesUntil([&] { return first->isDone(); }));
    // A single frame that moves the clock on by one hour, well inside the five.
    Frames(1, 3600.0);
    EXPECT_EQ(service->DownloadRegionOperation(), first) << "still current after an hour";
    EXPECT_EQ(server.RequestCount("/json/"), 1);
    // Brings the total to 5 h and 1 s since the check was made, just past its expiry.
    Frames(1, 4 * 3600.0 + 1);
    EXPECT_TRUE(first->IsExpired());
    auto second = service->DownloadRegionOperation();
    ASSERT_TRUE(FramesUntil([&] { return second->isDone(); }));
    EXPECT_NE(second, first);
    EXPECT_EQ(server.RequestCount("/json/"), 2);
    // One for each check; the repeated request after an hour raised no event.
    EXPECT_EQ(completions, 2);
}

// With no runner, Create returns before the coroutine starts, so there is no event and no
// callback, unlike the other ways to end with Unknown.
TEST_F(DownloadRegionTest, WithoutARunnerTheCheckIsCompleteAtOnceAndSilent) {
    bool called = false;
    auto op =
        DownloadRegionOperation::Create({}, engine::Clock::UtcNow(), [&](DownloadRegionOperation&) { called = true; });
    EXPECT_EQ(op->Status(), OperationStatus::Complete);
    EXPECT_EQ(op->Result(), DownloadRegion::Unknown);
    EXPECT_FALSE(called);
    EXPECT_TRUE(tracker->events.empty());
}

} // namespace
