// The app's services manager in an ordinary and in a restricted region's run, after the app's own
// load phases: only the ordinary run tags event names, registers its analytics, counts the app start
// and starts attribution; both log the restriction once, start the frame rate and the store, and at
// the grown-up gate start the event SDK and the crash reporter, the conversion data only where
// collection is allowed.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/AppLifecycle/AppLifecycleAnalytics.h"
#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"
#include "app/bindings/Backtrace/BacktraceClientFactory.h"
#include "app/startup/BindingsStartup.h"
#include "app/startup/EntryPoints.h"
#include "app/startup/PipkinBundleServicesManager.h"

#include "screens/core/AccountFlows.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PipkinBundle::App::Services::PipkinBundleServicesManager;

// The app's manager in a region that restricts data collection: nothing sets that flag in a
// shipped run, so only a test can make such a run.
class RestrictableServicesManager : public PipkinBundleServicesManager {
public:
    void Restrict() { SetIsDataCollectionRestricted(true); }
};

// Each run in a process state of its own: ordinary (false) and restricted (true).
class ServicesManagerRun : public pipkin::testing::BindingsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ServicesManagerRun, OnlyAnUnrestrictedRunTagsEventsCountsTheStartAndStartsAttribution) {
    const bool restricted = GetParam();
    PipkinApp::Bindings::ServicesConfig config;
    config.attribution.developerKey = "Kd8mTestKeyOnly000000A";
    config.attribution.androidAppId = "com.pipkin.app";
    UseConfig(config);

    // The app's load phases, then the first scene's request for the services.
    PipkinApp::RegisterEntryPoints();
    using Phase = engine::RuntimeInitializeLoadType;
    for (Phase phase : {Phase::SubsystemRegistration, Phase::AfterAssembliesLoaded, Phase::BeforeSceneLoad})
        engine::RuntimeInitialize::Run(phase);
    VumoCore::Analytics::AnalyticsService::TrackEvent("Before The Services");
    auto go = engine::GameObject::Create(PipkinBundleServicesManager::ObjectName);
    engine::Object::DontDestroyOnLoad(go);
    auto manager = go->AddComponent<RestrictableServicesManager>();
    if (restricted) manager->Restrict();
    manager->InitializeServices();
    manager->InitializeServices();
    Frames(3);
    VumoCore::Analytics::AnalyticsService::TrackEvent("Probe");

    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[PipkinBundleServices] RestrictDataCollectionBasedOnRegion"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log,
                        std::string("RestrictDataCollectionBasedOnRegion: ") + (restricted ? "True" : "False")),
              1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(tracker->Count("Before The Services"), 1) << "no tag before the first scene's services";
    EXPECT_EQ(tracker->Count(restricted ? "Probe" : "[PipkinBundle] Probe"), 1) << "the tag only with analytics";
    EXPECT_EQ(tracker->Count("[PipkinBundle] App Start"), restricted ? 0 : 1);
    EXPECT_EQ(tracker->Count("App Start"), 0);
    EXPECT_EQ(VumoAppLifecycle::AppLifecycleAnalytics::IsInitialized(), !restricted);
    EXPECT_EQ(VumoAppsFlyerBinding::AppsFlyerWrapper::Keys().has_value(), !restricted)
        << "attribution starts only where collection is allowed";

    // The grown-up gate, passed twice: the event SDK and the crash reporter once either way.
    VumoStore::ParentalLockCoordinator::ParentalLockPassedAction().Invoke();
    VumoStore::ParentalLockCoordinator::ParentalLockPassedAction().Invoke();
    EXPECT_TRUE(PipkinApp::BindingsStartup::StartedAfterGrownUpGate());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Firebase] Initializing Firebase SDK"), 1);
    EXPECT_NE(VumoBacktrace::BacktraceClientFactory::Instance().Client(), nullptr);
    EXPECT_EQ(VumoAppsFlyerBinding::AppsFlyerWrapper::RequestInProgress(), !restricted)
        << "the conversion data only where collection is allowed";
}

INSTANTIATE_TEST_SUITE_P(Regions, ServicesManagerRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Restricted" : "Unrestricted";
                         });

} // namespace
