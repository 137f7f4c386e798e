// PipkinBundleServicesManager: the app's services manager, a component of the persistent object
// "PipkinBundleServicesManager". Every start-up scene asks it to start the services; only the
// first request acts. After the base services (immersive mode, search ads, the audio session, then
// content analytics and the app's analytics unless data collection is restricted) it subscribes to
// the first pass of the grown-up gate, adds its developer hook, starts the deep-link service, sets
// 60 frames a second, starts attribution (only when its keys are configured) and fetches the store
// data. The services that wait for a grown-up (the event SDK, the crash-report client, the
// attribution conversion data) start at the first pass of the gate in the run.
//
// At code load (InstallHooks) it gives the framework's asset-host lookup the product line of the
// screen layer's web-service settings.
#pragma once

#include "app/Export.h"

#include "hosting/services/AbstractPipkinAppServicesManager.h"

namespace PipkinBundle::App::Services {

class AppDevUI : public engine::Component {};

class APP_API PipkinBundleServicesManager : public PipkinApp::Services::AbstractPipkinAppServicesManager {
public:
    static constexpr const char* ObjectName = "PipkinBundleServicesManager";

    static engine::Ref<PipkinBundleServicesManager> Instance();
    static void InstallHooks();

    void SetupCallbacks();
    void SetupDevUI();
    void InitializeApplicationSettings();
    void InitializeStore();
    void OnPassedFirstParentalLock();

    void OnDestroy() override;

protected:
    std::string PlayerPrefsPrefix() const override { return "[PipkinBundle]"; }
    engine::Routine InitializeServicesAsyncImpl(bool isDataCollectionRestricted) override;
    void InitializeAnalytics() override;
};

} // namespace PipkinBundle::App::Services
