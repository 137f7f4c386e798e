// AppsFlyerWrapper: learns once per install how the app was installed. A request starts the SDK
// (once per run), then ends with the first of: the SDK's answer, its failure, or 60 seconds. The
// SDK anonymizes from the moment the request ends, and before anything of its answer is kept or
// reported; what is kept and reported carries no device identifiers. Answers and time-outs mark
// the install as answered ("Orlanda.AppsFlyer.HasReceivedConversionData") and reach the
// subscribers of OnConversionDataReceived; a time-out's answer is organic ("{}"). Keys come from
// SetAPIKeys; without them a request does nothing.
#pragma once

#include "app/Export.h"

#include "app/bindings/AppsFlyer/ConversionData.h"
#include "app/bindings/AppsFlyer/IAppsFlyerPlatform.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VumoAppsFlyerBinding {

class AppsFlyerListener;

struct AppsFlyerData {
    std::string IosApiKey, IosAppId, AndroidApiKey, AndroidAppId;
};

class APP_API AppsFlyerWrapper {
public:
    static constexpr const char* AppsFlyerTrackerCallbacksObjectName = "AppsFlyerTrackerCallbacks";
    static constexpr const char* HasReceivedConversionDataKey = "Orlanda.AppsFlyer.HasReceivedConversionData";
    static constexpr const char* ConversionJsonPrefKey = "Orlanda.AppsFlyer.ConversionDataJson";
    static constexpr const char* EmptyJson = "{}";
    static constexpr float CoppaDelayDurationSeconds = 60.0f;

    // (isFirstDataResponse, conversion data)
    static engine::Event<bool, const ConversionData&>& OnConversionDataReceived();
    static engine::Event<const std::string&>& OnConversionDataError();

    static void SetAPIKeys(const AppsFlyerData& data);
    static const std::optional<AppsFlyerData>& Keys();
    static void LoadConversionData();
    static bool HasCachedConversionData();
    static std::optional<ConversionData> LoadCachedConversionData();
    static bool RequestInProgress();
    static bool IsSDKInitialized();
    static engine::Ref<AppsFlyerListener> SDKListener();
    static IAppsFlyerPlatform* Platform();

    // Tests choose the SDK stand-in; null restores the build's own.
    static void SetPlatformFactory(std::function<std::shared_ptr<IAppsFlyerPlatform>()> factory);
};

} // namespace VumoAppsFlyerBinding
