// The analytics client: nothing at all without configuration; with it, one Base64 GET per event
// at the configured address, carrying the installation's id, the mode's token, the super
// properties and the event's own properties, where an event property of the same name wins.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/Mixpanel/DefaultMixpanelPlatform.h"
#include "app/bindings/Mixpanel/MixpanelAnalyticsTracker.h"
#include "app/bindings/Mixpanel/MixpanelUtil.h"

#include "framework/core/PipkinApp/PipkinBundleAnalyticsService.h"

#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using namespace pipkin::testing;
using VumoCore::Analytics::AnalyticsService;
using VumoCore::Analytics::EventInfo;
using VumoMixpanelBinding::MixpanelUtil;

class AnalyticsTest : public BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        server.Route("/track/", {200, {}, "1"});
    }
    void StartAppAnalytics() {
        PipkinApp::PipkinBundleAnalyticsService::Initialize(
            std::make_shared<VumoMixpanelBinding::MixpanelAnalyticsTracker>());
    }
    std::vector<nlohmann::json> WaitForSent(size_t count) {
        EXPECT_TRUE(FramesUntil([&] { return server.RequestCount("/track/") >= static_cast<int>(count); }));
        return SentEvents(server);
    }
    engine::testing::HttpTestServer server;
};

TEST_F(AnalyticsTest, WithoutConfigurationNothingIsSentStoredOrQueued) {
    for (const char* mode : {"", "Production", "Development", "Disabled"}) {
        PipkinApp::Bindings::ServicesConfig config;
        config.analytics.mode = mode; // a mode without a token or an address counts as off
        PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(config);
        StartAppAnalytics();
        AnalyticsService::TrackEvent("Something", EventInfo{{"Context", "Test"}});
        Frames(10);
        EXPECT_FALSE(MixpanelUtil::IsInitialized()) << mode;
        EXPECT_EQ(MixpanelUtil::Platform(), nullptr) << mode;
        AnalyticsService::ResetForTesting();
    }
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(VumoMixpanelBinding::DefaultMixpanelPlatform::DistinctIdPrefsKey));
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Mixpanel"), 0);
}

TEST_F(AnalyticsTest, EventsArriveAsBase64GetsWithTheSuperProperties) {
    AnalyticsTo(server);
    StartAppAnalytics();
    AnalyticsService::TrackEvent("Opened", EventInfo{{"Context", "Menu"}, {"Half", 0.5f}});
    auto sent = WaitForSent(1);
    ASSERT_EQ(sent.size(), 1u);
    const auto& event = sent[0];
    EXPECT_EQ(event["event"], "[PipkinBundle] Opened");
    const auto& p = event["properties"];
    EXPECT_EQ(p["token"], "prod000000000000000000000000000p");
    EXPECT_EQ(p["distinct_id"], MixpanelUtil::MixpanelId());
    EXPECT_FALSE(p["distinct_id"].get<std::string>().empty());
    EXPECT_EQ(p["Context"], "Menu");
    EXPECT_DOUBLE_EQ(p["Half"].get<double>(), 0.5);
    for (const char* key : {"App Name", "App Id", "Language Code", "Locale", "Platform", "Screen Width px",
                            "Screen Height px", "Timezone", "Installed Apps", "$model", "mp_device_model", "$os"})
        EXPECT_TRUE(p.contains(key)) << key;
    EXPECT_TRUE(p["Installed Apps"].is_array());
    EXPECT_EQ(p["Screen Width px"], engine::Screen::width());
}

TEST_F(AnalyticsTest, TheModeChoosesItsToken) {
    struct Case {
        const char* mode;
        const char* token;
    } cases[] = {{"Production", "prod000000000000000000000000000p"},
                 {"Development", "dev0000000000000000000000000000d"}};
    for (const auto& c : cases) {
        PipkinApp::Bindings::BindingState::ResetAllForTesting();
        server.ClearRequests();
        AnalyticsTo(server, c.mode);
        MixpanelUtil::TrackEvent("Mode", nullptr);
        auto sent = WaitForSent(1);
        ASSERT_EQ(sent.size(), 1u) << c.mode;
        EXPECT_EQ(sent[0]["properties"]["token"], c.token) << c.mode;
    }
}

TEST_F(AnalyticsTest, AnEventPropertyNamedLikeABuiltInOneReplacesItAndIsStillSent) {
    AnalyticsTo(server);
    MixpanelUtil::Initialize();
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"Locale", "xx-YY"}, {"distinct_id", "chosen-id"}, {"token", "other-token"}, {"App Name", "Other"}};
    for (const auto& c : cases) {
        const EventInfo info{{c.key, c.value}};
        MixpanelUtil::TrackEvent(c.key, &info);
    }
    auto sent = WaitForSent(std::size(cases));
    ASSERT_EQ(sent.size(), std::size(cases));
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& e : sent)
            if (e["event"] == c.key) {
                found = true;
                EXPECT_EQ(e["properties"][c.key], c.value) << c.key;
            }
        EXPECT_TRUE(found) << c.key;
    }
}

TEST_F(AnalyticsTest, TheInstallationIdIsMadeOnceAndKept) {
    AnalyticsTo(server);
    VumoMixpanelBinding::DefaultMixpanelPlatform first("t", "", false);
    const std::string id = first.MixpanelId();
    EXPECT_EQ(id.size(), 36u);
    Restart();
    VumoMixpanelBinding::DefaultMixpanelPlatform second("t", "", false);
    EXPECT_EQ(second.MixpanelId(), id);
}

} // namespace
