/*
 * Requests the install's conversion data and delivers one result to subscribers.
 * LoadConversionData creates the listener and the platform on first use and starts a timeout; then
 * the success handler, the failure handler or the timeout ends the request. Each of these detaches
 * the listener's handlers and anonymizes the platform before it reports. Success also caches the
 * cleaned JSON in the preferences, where LoadCachedConversionData finds it in later runs.
 * Everything else is shared through one AppsFlyerState, and SetAPIKeys has to come before the
 * first load.
 */
#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"

#include "app/bindings/AppsFlyer/AppsFlyerListener.h"
#include "app/bindings/internal/BindingState.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"

namespace VumoAppsFlyerBinding {

namespace {

struct AppsFlyerState {
    engine::Event<bool, const ConversionData&> received;
    engine::Event<const std::string&> error;
    bool requestInProgress = false;
    std::shared_ptr<IAppsFlyerPlatform> platform;
    std::optional<AppsFlyerData> keys;
    engine::Ref<AppsFlyerListener> listener;
    engine::Coroutine timeout;
    bool sdkInitialized = false;
    std::function<std::shared_ptr<IAppsFlyerPlatform>()> factory;
};

AppsFlyerState& AppsFlyer() {
    static auto* state = new AppsFlyerState();
    return *state;
}

// Replaces the whole state, so subscribers, keys and the platform factory are dropped too and have
// to be set again.
const bool g_AppsFlyerReset = PipkinApp::Bindings::BindingState::RegisterReset([] { AppsFlyer() = AppsFlyerState(); });

using engine::PlayerPrefs;

// Once detached, a late answer from the SDK reaches the listener but goes no further.
void RemoveHandlers() {
    if (!AppsFlyer().listener) return;
    AppsFlyer().listener->OnConversionDataReceivedSuccess = nullptr;
    AppsFlyer().listener->OnConversionDataReceivedFailed = nullptr;
}

void Anonymize() {
    if (AppsFlyer().platform) AppsFlyer().platform->EnableCoppaCompliance();
}

void MarkReceived() {
    PlayerPrefs::SetInt(AppsFlyerWrapper::HasReceivedConversionDataKey, 1);
    PlayerPrefs::Save();
}

// Without a subscriber the answer is neither parsed nor queued.
void Dispatch(bool isFirstDataResponse, const std::string& json) {
    if (AppsFlyer().received.Count() == 0) return;
    ConversionData data(json);
    AppsFlyer().received.Invoke(isFirstDataResponse, data);
}

void HandleSuccess(const std::string& rawJson) {
    // Anonymize before anything of the answer is kept or reported, and keep none of its
    // device identifiers.
    RemoveHandlers();
    // A timeout left running would later dispatch a second, empty answer.
    if (AppsFlyer().listener && AppsFlyer().timeout) AppsFlyer().listener->StopCoroutine(AppsFlyer().timeout);
    AppsFlyer().timeout = {};
    Anonymize();
    const std::string json = ConversionData::WithoutDeviceIdentifiers(rawJson);
    VumoCore::Analytics::AnalyticsService::TrackEvent("AppsFlyer Raw Data",
                                                      VumoCore::Analytics::EventInfo{{"AppsFlyer-Json", json}});
    // Read before MarkReceived sets this key; afterwards it would always exist and no answer could
    // count as the first. On a new install existed is false and Dispatch gets true; in the next
    // run it gets false.
    const bool existed = PlayerPrefs::HasKey(AppsFlyerWrapper::HasReceivedConversionDataKey);
    MarkReceived();
    PlayerPrefs::SetString(AppsFlyerWrapper::ConversionJsonPrefKey, json);
    PlayerPrefs::Save();
    AppsFlyer().requestInProgress = false;
    Dispatch(!existed, json);
}

// Reports through the error event and writes no preference, unlike success and timeout.
void HandleFailure(const std::string& message) {
    RemoveHandlers();
    Anonymize();
    AppsFlyer().requestInProgress = false;
    AppsFlyer().error.Invoke(message);
}

// Gives up waiting and answers with an empty record. It marks data as received but stores no JSON,
// so an answer cached earlier stays as it was.
engine::Routine TimeoutRoutine() {
    co_await engine::WaitForSecondsRealtime(AppsFlyerWrapper::CoppaDelayDurationSeconds);
    const bool existed = PlayerPrefs::HasKey(AppsFlyerWrapper::HasReceivedConversionDataKey);
    RemoveHandlers();
    Anonymize();
    MarkReceived();
    AppsFlyer().requestInProgress = false;
    // The routine is about to end, so its handle is cleared and no later call tries to stop it.
    AppsFlyer().timeout = {};
    Dispatch(!existed, AppsFlyerWrapper::EmptyJson);
}

} // namespace

engine::Event<bool, const ConversionData&>& AppsFlyerWrapper::OnConversionDataReceived() {
    return AppsFlyer().received;
}
engine::Event<const std::string&>& AppsFlyerWrapper::OnConversionDataError() { return AppsFlyer().error; }

void AppsFlyerWrapper::SetAPIKeys(const AppsFlyerData& data) { AppsFlyer().keys = data; }
const std::optional<AppsFlyerData>& AppsFlyerWrapper::Keys() { return AppsFlyer().keys; }

void AppsFlyerWrapper::LoadConversionData() {
    // One request at a time, and none without keys. Success, failure and timeout each clear
    // requestInProgress.
    if (AppsFlyer().requestInProgress || !AppsFlyer().keys) return;
    AppsFlyer().requestInProgress = true;
    // Runs once until a reset, so there is a single callback object and a single platform.
    if (!AppsFlyer().sdkInitialized) {
        AppsFlyer().sdkInitialized = true;
        auto host = engine::GameObject::Create(AppsFlyerTrackerCallbacksObjectName);
        engine::Object::DontDestroyOnLoad(host);
        AppsFlyer().listener = host->AddComponent<AppsFlyerListener>();
        AppsFlyer().platform = AppsFlyer().factory ? AppsFlyer().factory() : MakeAppsFlyerPlatform();
        // The handlers are set before the platform starts, so that an answer given during
        // Initialize is not lost.
        AppsFlyer().listener->OnConversionDataReceivedSuccess = &HandleSuccess;
        AppsFlyer().listener->OnConversionDataReceivedFailed = &HandleFailure;
        AppsFlyer().platform->Initialize(AppsFlyer().keys->AndroidApiKey, AppsFlyer().keys->AndroidAppId,
                                         AppsFlyer().listener);
    }
    if (AppsFlyer().listener) {
        // A timer from an earlier request would end this one too soon.
        if (AppsFlyer().timeout) AppsFlyer().listener->StopCoroutine(AppsFlyer().timeout);
        AppsFlyer().timeout = AppsFlyer().listener->StartCoroutine(TimeoutRoutine());
    }
}

bool AppsFlyerWrapper::HasCachedConversionData() { return PlayerPrefs::HasKey(HasReceivedConversionDataKey); }

// The received marker alone decides whether there is a cache. After a timeout with no stored JSON
// the result is a record made from EmptyJson, not nullopt.
std::optional<ConversionData> AppsFlyerWrapper::LoadCachedConversionData() {
    if (!HasCachedConversionData()) return std::nullopt;
    return ConversionData(
        ConversionData::WithoutDeviceIdentifiers(PlayerPrefs::GetString(ConversionJsonPrefKey, EmptyJson)));
}

bool AppsFlyerWrapper::RequestInProgress() { return AppsFlyer().requestInProgress; }
bool AppsFlyerWrapper::IsSDKInitialized() { return AppsFlyer().sdkInitialized; }
engine::Ref<AppsFlyerListener> AppsFlyerWrapper::SDKListener() { return AppsFlyer().listener; }
// Null until the first load. The state owns the platform, so the pointer must not be kept across a
// reset.
IAppsFlyerPlatform* AppsFlyerWrapper::Platform() { return AppsFlyer().platform.get(); }

// Has an effect only before the load that creates the platform; an existing platform is not
// replaced. An empty factory selects MakeAppsFlyerPlatform.
void AppsFlyerWrapper::SetPlatformFactory(std::function<std::shared_ptr<IAppsFlyerPlatform>()> factory) {
    AppsFlyer().factory = std::move(factory);
}

} // namespace VumoAppsFlyerBinding
