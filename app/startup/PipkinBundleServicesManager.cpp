/*
 * Builds the services manager on an object that outlives scene loads and runs the app's start-up
 * as a coroutine. The base class's routine is awaited to its end, and then the app's own steps
 * follow in a fixed order, with attribution left out when data collection is restricted. One more
 * step waits for the parental lock's event, which the manager listens to until it first fires. The
 * shared instance reference is filled on first use and cleared by the process-state reset or by
 * the manager's own destruction, after which the next request builds a new manager.
 */
#include "app/startup/PipkinBundleServicesManager.h"

#include "app/bindings/AppsFlyer/AppsFlyerAnalyticsBridge.h"
#include "app/bindings/Config/ServicesConfig.h"
#include "app/startup/BindingsStartup.h"
#include "app/startup/DeepLinks/DeepLinkService.h"
#include "app/startup/PipkinBundleStoreFacade.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/StorePrefs.h"

#include "framework/core/PipkinApp/PipkinBundleServicesManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace PipkinBundle::App::Services {

namespace {
engine::Ref<PipkinBundleServicesManager> s_Instance;
} // namespace

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterPipkinBundleServicesManager() {
    engine::TypeRegistry::Register<PipkinBundleServicesManager>();
    engine::TypeRegistry::Register<AppDevUI>();
}

namespace {

// The constant exists for its initializer, which registers the reset while static objects are set
// up. The reset only lets go of the reference; it doesn't call Destroy on the object.
const bool kServicesManagerReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "app: the services manager", [] { s_Instance = nullptr; });
} // namespace

engine::Ref<PipkinBundleServicesManager> PipkinBundleServicesManager::Instance() {
    if (s_Instance) return s_Instance;
    auto go = engine::GameObject::Create(ObjectName);
    engine::Object::DontDestroyOnLoad(go);
    s_Instance = go->AddComponent<PipkinBundleServicesManager>();
    return s_Instance;
}

void PipkinBundleServicesManager::InstallHooks() {
    // The framework has a class of the same name in another namespace, and the hook goes there.
    // The settings are looked up at each call, not at installation, and the answer is an empty
    // string while there are no StorePrefs.
    PipkinApp::PipkinBundleServicesManager::ProductLineFunc() = [] {
        auto prefs = VumoStore::StorePrefs::Instance();
        return prefs ? prefs->WebService().ConfigProductLine() : std::string();
    };
}

void PipkinBundleServicesManager::OnDestroy() {
    // Unsubscribes so that the action, which outlives this object, can't call into a destroyed
    // manager.
    VumoStore::ParentalLockCoordinator::ParentalLockPassedAction().Remove(
        this, &PipkinBundleServicesManager::OnPassedFirstParentalLock);
    // The comparison matters after a reset: an old manager destroyed late must not clear the
    // reference to a newer one.
    if (s_Instance.get() == this) s_Instance = nullptr;
}

engine::Routine PipkinBundleServicesManager::InitializeServicesAsyncImpl(bool isDataCollectionRestricted) {
    // Awaited, so none of the steps below starts before the base services have finished their
    // routine.
    co_await StartCoroutine(AbstractPipkinAppServicesManager::InitializeServicesAsyncImpl(isDataCollectionRestricted));
    SetupCallbacks();
    SetupDevUI();
    DeepLinks::DeepLinkService::Initialize();
    InitializeApplicationSettings();
    if (!isDataCollectionRestricted) {
        // The attribution service starts only with the keys of this build's configuration.
        const auto& attribution = PipkinApp::Bindings::ServicesConfig::Current().attribution;
        if (!attribution.developerKey.empty())
            VumoAppsFlyerBinding::AppsFlyerController::Initialize(attribution.developerKey, attribution.iosAppId,
                                                                  attribution.developerKey, attribution.androidAppId);
    }
    InitializeStore();
    engine::Debug::Log(std::string("[PipkinBundleServices] RestrictDataCollectionBasedOnRegion: ") +
                       (IsDataCollectionRestricted() ? "True" : "False") + ")");
    // The routine gives up one frame before it completes, so whoever awaits it goes on after the
    // store fetch has been started, not necessarily finished.
    co_await engine::NextFrame();
}

void PipkinBundleServicesManager::InitializeAnalytics() {
    // The content analytics of the base, then the app's: the event-name tag, installed with the app's
    // tracker so that every event the tracker gets carries it, and the app start. A run whose data
    // collection is restricted never comes here: no tag, no tracker, no start counted.
    AbstractPipkinAppServicesManager::InitializeAnalytics();
    PipkinApp::BindingsStartup::StartAnalytics();
}

void PipkinBundleServicesManager::SetupCallbacks() {
    auto& passed = VumoStore::ParentalLockCoordinator::ParentalLockPassedAction();
    // Removing before adding keeps a single subscription however often this public method is
    // called.
    passed.Remove(this, &PipkinBundleServicesManager::OnPassedFirstParentalLock);
    passed.Add(this, &PipkinBundleServicesManager::OnPassedFirstParentalLock);
}

void PipkinBundleServicesManager::SetupDevUI() {
    // The check keeps a repeated call from adding a second component.
    if (!GetComponent<AppDevUI>()) gameObject()->AddComponent<AppDevUI>();
}

void PipkinBundleServicesManager::InitializeApplicationSettings() { engine::Application::SetTargetFrameRate(60); }

void PipkinBundleServicesManager::InitializeStore() {
    // Instance() creates the facade if nothing has asked for it yet, so this step can also be what
    // boots the screen layer.
    PipkinBundle::Store::PipkinBundleStoreFacade::Instance()->FetchData();
}

void PipkinBundleServicesManager::OnPassedFirstParentalLock() {
    // Unsubscribes first, so later passes of the lock don't start these services again. The
    // restriction is read at this moment, not carried over from start-up, and is negated for the
    // call: restricted passes false.
    VumoStore::ParentalLockCoordinator::ParentalLockPassedAction().Remove(
        this, &PipkinBundleServicesManager::OnPassedFirstParentalLock);
    // The event SDK and the crash-report client; the conversion data only when collection is allowed.
    PipkinApp::BindingsStartup::StartAfterGrownUpGate(!IsDataCollectionRestricted());
}

} // namespace PipkinBundle::App::Services
