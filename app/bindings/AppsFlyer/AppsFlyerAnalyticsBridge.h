// AppsFlyerAnalyticsBridge: reports a non-organic install to analytics, once per install as the
// "AppsFlyer Attribution" event and in every run as super properties (from the cached answer at
// start, else from the first answer of the run). Forwards custom events to the SDK stand-in.
#pragma once

#include "app/Export.h"

#include "app/bindings/AppsFlyer/ConversionData.h"

#include "framework/core/Analytics/EventInfo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VumoAppsFlyerBinding {

class AppsFlyerAnalyticsBridge {
public:
    static constexpr const char* AttributionEventName = "AppsFlyer Attribution";
    static constexpr const char* ClickTimeKey = "AppsFlyer-ClickTime";
    static constexpr const char* StatusKey = "AppsFlyer-Status";
    static constexpr const char* ClickIdKey = "AppsFlyer-ClickId";
    static constexpr const char* CostCentsKey = "AppsFlyer-CostCents";
    static constexpr const char* InstallTimeKey = "AppsFlyer-InstallTime";
    static constexpr const char* CampaignNameKey = "AppsFlyer-Campaign";
    static constexpr const char* MediaSourceKey = "AppsFlyer-MediaSource";
    static constexpr const char* OriginalCostKey = "AppsFlyer-OriginalCost";
    static constexpr const char* RedirectUrlKey = "AppsFlyer-RedirectUrl";

    static void Initialize(const std::optional<ConversionData>& cachedConversionData);
    static void TrackConversionEvent(bool isFirstDataResponse, const ConversionData& conversionData);
    static void SetSuperProperties(const ConversionData& conversionData);
    // The non-empty values in the order of the constants above.
    static std::vector<std::pair<std::string, std::string>> Parameters(const ConversionData& conversionData);
    // Sends to the SDK (the desktop stand-in only logs the name) and, when asked, to analytics.
    static void TrackCustomEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo& eventParameters,
                                 bool sendAnalyticEvent);
};

class APP_API AppsFlyerController {
public:
    // Keeps the keys and prepares the analytics bridge. Called only with configured keys.
    static void Initialize(const std::string& iosApiKey, const std::string& iosAppId, const std::string& androidApiKey,
                           const std::string& androidAppId);
};

} // namespace VumoAppsFlyerBinding
