#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"

#include "app/bindings/AppsFlyer/AppsFlyerListener.h"
#include "app/bindings/internal/BindingState.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"

namespace VumoAppsFlyerBinding {

namespace {

struct State {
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

State& S() {
    static auto* state = new State();
    return *state;
}

const bool g_Reset = PipkinApp::Bindings::BindingState::RegisterReset([] { S() = State(); });

using engine::PlayerPrefs;

void RemoveHandlers() {
    if (!S().listener) return;
    S().listener->OnConversionDataReceivedSuccess = nullptr;
    S().listener->OnConversionDataReceivedFailed = nullptr;
}

void Anonymize() {
    if (S().platform) S().platform->EnableCoppaCompliance();
}

void MarkReceived() {
    PlayerPrefs::SetInt(AppsFlyerWrapper::HasReceivedConversionDataKey, 1);
    PlayerPrefs::Save();
}

void Dispatch(bool isFirstDataResponse, const std::string& json) {
    if (S().received.Count() == 0) return;
    ConversionData data(json);
    S().received.Invoke(isFirstDataResponse, data);
}

void HandleSuccess(const std::string& rawJson) {
    // Anonymize before anything of the answer is kept or reported, and keep none of its
    // device identifiers.
    RemoveHandlers();
    if (S().listener && S().timeout) S().listener->StopCoroutine(S().timeout);
    S().timeout = {};
    Anonymize();
    const std::string json = ConversionData::WithoutDeviceIdentifiers(rawJson);
    VumoCore::Analytics::AnalyticsService::TrackEvent("AppsFlyer Raw Data",
                                                      VumoCore::Analytics::EventInfo{{"AppsFlyer-Json", json}});
    const bool existed = PlayerPrefs::HasKey(AppsFlyerWrapper::HasReceivedConversionDataKey);
    MarkReceived();
    PlayerPrefs::SetString(AppsFlyerWrapper::ConversionJsonPrefKey, json);
    PlayerPrefs::Save();
    S().requestInProgress = false;
    Dispatch(!existed, json);
}

void HandleFailure(const std::string& message) {
    RemoveHandlers();
    Anonymize();
    S().requestInProgress = false;
    S().error.Invoke(message);
}

engine::Routine TimeoutRoutine() {
    co_await engine::WaitForSecondsRealtime(AppsFlyerWrapper::CoppaDelayDurationSeconds);
    const bool existed = PlayerPrefs::HasKey(AppsFlyerWrapper::HasReceivedConversionDataKey);
    RemoveHandlers();
    Anonymize();
    MarkReceived();
    S().requestInProgress = false;
    S().timeout = {};
    Dispatch(!existed, AppsFlyerWrapper::EmptyJson);
}

} // namespace

engine::Event<bool, const ConversionData&>& AppsFlyerWrapper::OnConversionDataReceived() { return S().received; }
engine::Event<const std::string&>& AppsFlyerWrapper::OnConversionDataError() { return S().error; }

void AppsFlyerWrapper::SetAPIKeys(const AppsFlyerData& data) { S().keys = data; }
const std::optional<AppsFlyerData>& AppsFlyerWrapper::Keys() { return S().keys; }

void AppsFlyerWrapper::LoadConversionData() {
    if (S().requestInProgress || !S().keys) return;
    S().requestInProgress = true;
    if (!S().sdkInitialized) {
        S().sdkInitialized = true;
        auto host = engine::GameObject::Create(AppsFlyerTrackerCallbacksObjectName);
        engine::Object::DontDestroyOnLoad(host);
        S().listener = host->AddComponent<AppsFlyerListener>();
        S().platform = S().factory ? S().factory() : MakeAppsFlyerPlatform();
        S().listener->OnConversionDataReceivedSuccess = &HandleSuccess;
        S().listener->OnConversionDataReceivedFailed = &HandleFailure;
        S().platform->Initialize(S().keys->AndroidApiKey, S().keys->AndroidAppId, S().listener);
    }
    if (S().listener) {
        if (S().timeout) S().listener->StopCoroutine(S().timeout);
        S().timeout = S().listener->StartCoroutine(TimeoutRoutine());
    }
}

bool AppsFlyerWrapper::HasCachedConversionData() { return PlayerPrefs::HasKey(HasReceivedConversionDataKey); }

std::optional<ConversionData> AppsFlyerWrapper::LoadCachedConversionData() {
    if (!HasCachedConversionData()) return std::nullopt;
    return ConversionData(
        ConversionData::WithoutDeviceIdentifiers(PlayerPrefs::GetString(ConversionJsonPrefKey, EmptyJson)));
}

bool AppsFlyerWrapper::RequestInProgress() { return S().requestInProgress; }
bool AppsFlyerWrapper::IsSDKInitialized() { return S().sdkInitialized; }
engine::Ref<AppsFlyerListener> AppsFlyerWrapper::SDKListener() { return S().listener; }
IAppsFlyerPlatform* AppsFlyerWrapper::Platform() { return S().platform.get(); }

void AppsFlyerWrapper::SetPlatformFactory(std::function<std::shared_ptr<IAppsFlyerPlatform>()> factory) {
    S().factory = std::move(factory);
}

} // namespace VumoAppsFlyerBinding
