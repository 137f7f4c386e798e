// The app's start-up entry points, run through the engine's load phases as the executable runs
// them: nothing of analytics starts before the first scene (the services manager's analytics step
// installs the shell's tag, unless data collection is restricted), and the asset host is told the
// app's version as the screen layer names it.
#include "app/startup/EntryPoints.h"

#include "screens/apps/AppInfoUtil.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"
#include "framework/core/AssetBundles/HostedAssetBundleHostProvider.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"

#include "engine/core/Engine.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using VumoCore::Analytics::AnalyticsService;

struct Recorder : VumoCore::Analytics::IAnalyticsTracker {
    std::vector<std::string> events;
    void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo&) override { events.push_back(name); }
    void TimeEvent(const std::string&) override {}
    void SetProperty(const std::string&, const nlohmann::json&) override {}
};

class EntryPointsTest : public engine::testing::EngineFixture {};

TEST_F(EntryPointsTest, TheLoadPhasesInstallNoEventTagForTheServicesToDecide) {
    PipkinApp::RegisterEntryPoints();
    using Phase = engine::RuntimeInitializeLoadType;
    for (Phase phase : {Phase::SubsystemRegistration, Phase::AfterAssembliesLoaded, Phase::BeforeSceneLoad})
        engine::RuntimeInitialize::Run(phase);
    auto tracker = std::make_shared<Recorder>();
    AnalyticsService::RegisterTracker(tracker);
    AnalyticsService::TrackEvent("Display Version");
    EXPECT_EQ(tracker->events, std::vector<std::string>{"Display Version"})
        << "a restricted run must be able to start without the tag";
}

// The version of the asset host's lookup is the app's version (major.minor of the version text,
// then the build), never the version text with the build number stuck on.
TEST_F(EntryPointsTest, TheAssetHostIsToldTheAppsVersionAsTheScreensNameIt) {
    PipkinApp::RegisterEntryPoints();
    using Phase = engine::RuntimeInitializeLoadType;
    for (Phase phase : {Phase::SubsystemRegistration, Phase::AfterAssembliesLoaded})
        engine::RuntimeInitialize::Run(phase);
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    ASSERT_TRUE(info) << "the product information of the built settings";
    const struct {
        const char* text;
        int build;
        const char* sent;
    } cases[] = {{"3.4.9", 120, "3.4.120"}, {"3.4", 120, "3.4.120"}, {"3.4.9.1", 7, "3.4.7"}, {"three", 5, "0.0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        info->SetVersion(c.text);
        info->SetBuild(c.build);
        const std::string url =
            VumoCore::AssetBundles::HostedAssetBundleHostProvider::GetRequestUrl("https://host.invalid");
        const auto from = url.find("appVersion=") + 11;
        EXPECT_EQ(url.substr(from, url.find('&', from) - from), c.sent) << url;
        EXPECT_EQ(VumoStore::AppInfoUtil::VersionString(), c.sent);
    }
}

} // namespace
