/*
 * Ties the platform bindings to separate moments of a run: a callback after the first scene, a
 * quit hook, and two starts that other code calls for analytics and for the passed grown-up gate.
 * RegisterEntryPoints only hands over the callback and the hook, so no binding starts while it
 * runs. A flag in this file limits the gated start to one pass and is also what
 * StartedAfterGrownUpGate reports.
 */
#include "app/startup/BindingsStartup.h"

#include "app/bindings/AppLifecycle/AppLifecycleAnalytics.h"
#include "app/bindings/AppsFlyer/AppsFlyerAnalyticsBridge.h"
#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"
#include "app/bindings/Backtrace/BacktraceClientFactory.h"
#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/Firebase/FirebaseWrapper.h"
#include "app/bindings/ImmersiveMode/ImmersiveModeUtil.h"
#include "app/bindings/Mixpanel/DefaultMixpanelPlatform.h"
#include "app/bindings/Mixpanel/MixpanelAnalyticsTracker.h"
#include "app/bindings/Mixpanel/MixpanelCrashReporter.h"
#include "app/bindings/Mixpanel/MixpanelUtil.h"
#include "app/bindings/internal/BindingState.h"
#include "app/startup/DeepLinks/DeepLinkService.h"
#include "app/startup/DeepLinks/ProjectDeepLinkNavigator.h"

#include "framework/core/PipkinApp/PipkinBundleAnalyticsService.h"
#include "hosting/services/AbstractPipkinAppServicesManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace PipkinApp {

namespace {

bool g_AfterGate = false;
// The variable exists for its initialiser, which registers the reset while statics are set up.
// After a reset of the binding state the gated services can start again.
const bool g_AfterGateReset = Bindings::BindingState::RegisterReset([] { g_AfterGate = false; });

void StartAfterFirstScene() {
    using namespace PipkinBundle::App::DeepLinks;
    VumoMixpanelBinding::MixpanelCrashReporter::DiscardRecordWhenDisabled();
    // The links reach the games through the project navigator, and the home menu answers them itself.
    if (!DeepLinkProjectNavigator()) DeepLinkProjectNavigator() = std::make_shared<ProjectDeepLinkNavigator>();
    // Immersive mode starts with the services (the services manager's first step).
    auto& platform = PipkinApp::Services::AbstractPipkinAppServicesManager::Platform();
    platform.ActivateImmersiveMode = [] { VumoImmersiveMode::ImmersiveModeUtil::ActivateImmersiveMode(); };
    platform.RegisterImmersiveModeWithSceneNavigator = [] {
        VumoImmersiveMode::ImmersiveModeUtil::RegisterWithSceneNavigator();
    };
    VumoBacktrace::AddDefaultAttributes::RuntimeInitialize();
    const auto& attribution = Bindings::ServicesConfig::Current().attribution;
    // The log tells only whether a developer key is present; the key itself is not written.
    engine::Debug::Log(std::string("[PipkinBundleServices] Analytics: ") +
                       VumoMixpanelBinding::ToString(VumoMixpanelBinding::MixpanelAnalyticsOptions::Mode()) +
                       ", attribution keys: " + (attribution.developerKey.empty() ? "none" : "configured"));
}

void FinishAnalyticsAtQuit() {
    // The cast gives null when no platform is set or when it is of another type; quitting then
    // goes on without waiting.
    if (auto* platform =
            dynamic_cast<VumoMixpanelBinding::DefaultMixpanelPlatform*>(VumoMixpanelBinding::MixpanelUtil::Platform()))
        platform->FinishPendingRequests(2.0);
}

} // namespace

void BindingsStartup::StartAnalytics() {
    PipkinBundleAnalyticsService::Initialize(std::make_shared<VumoMixpanelBinding::MixpanelAnalyticsTracker>());
    VumoAppLifecycle::AppLifecycleAnalytics::TrackAppStart();
}

void BindingsStartup::StartAfterGrownUpGate(bool loadConversionData) {
    if (g_AfterGate) return;
    // Set before the services start, so a call arriving while they do so returns at the check
    // above. The first call also settles loadConversionData: after a call with false, a later one
    // with true requests nothing.
    g_AfterGate = true;
    // Without keys the request is ignored: attribution stays off.
    if (loadConversionData) VumoAppsFlyerBinding::AppsFlyerWrapper::LoadConversionData();
    VumoFirebaseBinding::FirebaseWrapper::Initialize();
    VumoBacktrace::BacktraceClientFactory::Instance().Initialize();
}

bool BindingsStartup::StartedAfterGrownUpGate() { return g_AfterGate; }

const char* const* BindingsStartup::RegisteredABTests() {
    // The list ends with a null pointer, so a reader needs no count; here the first element is
    // already the end. Being static, the array stays valid after the return.
    static const char* const none[] = {nullptr};
    return none;
}

void BindingsStartup::RegisterEntryPoints() {
    using engine::RuntimeInitialize;
    using Phase = engine::RuntimeInitializeLoadType;
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &StartAfterFirstScene, "PipkinApp.BindingsStartup.Services");
    engine::Engine::AddQuitHook(&FinishAnalyticsAtQuit);
}

} // namespace PipkinApp
