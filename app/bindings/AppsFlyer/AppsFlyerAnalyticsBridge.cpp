/*
 * Carries install attribution from the AppsFlyerWrapper into analytics. AppsFlyerController keeps
 * the keys, then hands the cached answer to the bridge, which subscribes to the wrapper's answer
 * event and sets super properties from the cache. When an answer arrives, TrackConversionEvent
 * unsubscribes, sends the attribution event if the answer is the first, and refreshes the super
 * properties. Organic installs are left out on both paths.
 */
#include "app/bindings/AppsFlyer/AppsFlyerAnalyticsBridge.h"

#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/Debug.h"

namespace VumoAppsFlyerBinding {

namespace {
// Remove has to find what Add stored, so Initialize and TrackConversionEvent share this one
// handler value.
const engine::Event<bool, const ConversionData&>::Handler& BridgeHandler() {
    static const engine::Event<bool, const ConversionData&>::Handler handler(
        &AppsFlyerAnalyticsBridge::TrackConversionEvent);
    return handler;
}
} // namespace

void AppsFlyerAnalyticsBridge::Initialize(const std::optional<ConversionData>& cachedConversionData) {
    // Removing first leaves one subscription however often Initialize is called.
    AppsFlyerWrapper::OnConversionDataReceived().Remove(BridgeHandler());
    AppsFlyerWrapper::OnConversionDataReceived().Add(BridgeHandler());
    if (cachedConversionData) SetSuperProperties(*cachedConversionData);
}

// Builds the full list in a fixed order, then moves the pairs with a value into the result. If
// just the status and campaign are filled in, two pairs come back, status first.
std::vector<std::pair<std::string, std::string>> AppsFlyerAnalyticsBridge::Parameters(const ConversionData& d) {
    std::vector<std::pair<std::string, std::string>> all = {
        {ClickTimeKey, d.ClickTime()},     {StatusKey, d.Status()},
        {ClickIdKey, d.ClickId()},         {CostCentsKey, d.CostCentsUSD()},
        {InstallTimeKey, d.InstallTime()}, {CampaignNameKey, d.CampaignName()},
        {MediaSourceKey, d.MediaSource()}, {OriginalCostKey, d.OriginalCost()},
        {RedirectUrlKey, d.RedirectUrl()}};
    std::vector<std::pair<std::string, std::string>> kept;
    for (auto& p : all)
        if (!p.second.empty()) kept.push_back(std::move(p));
    return kept;
}

void AppsFlyerAnalyticsBridge::TrackConversionEvent(bool isFirstDataResponse, const ConversionData& conversionData) {
    // Unsubscribes before the organic check, so one answer of either kind ends the subscription
    // until Initialize is called again.
    AppsFlyerWrapper::OnConversionDataReceived().Remove(BridgeHandler());
    if (conversionData.IsOrganicInstall()) return;
    // A first answer gives the event and the properties; a later one, with the flag false, gives
    // the properties alone.
    if (isFirstDataResponse) {
        VumoCore::Analytics::EventInfo info;
        for (const auto& [k, v] : Parameters(conversionData)) info[k] = v;
        VumoCore::Analytics::AnalyticsService::TrackEvent(AttributionEventName, info);
    }
    SetSuperProperties(conversionData);
}

void AppsFlyerAnalyticsBridge::SetSuperProperties(const ConversionData& conversionData) {
    // Checked here too, because Initialize passes cached data straight to this method.
    if (conversionData.IsOrganicInstall()) return;
    for (const auto& [k, v] : Parameters(conversionData)) VumoCore::Analytics::AnalyticsService::SetProperty(k, v);
}

void AppsFlyerAnalyticsBridge::TrackCustomEvent(const std::string& eventName,
                                                const VumoCore::Analytics::EventInfo& eventParameters,
                                                bool sendAnalyticEvent) {
    // The SDK state decides just the log line, which holds the name and the parameter count, not
    // the values. The analytics event below does not depend on it.
    if (AppsFlyerWrapper::IsSDKInitialized())
        engine::Debug::Log("[AppsFlyer] sendEvent " + eventName + " (" + std::to_string(eventParameters.size()) +
                           " parameters)");
    if (sendAnalyticEvent) VumoCore::Analytics::AnalyticsService::TrackEvent(eventName, eventParameters);
}

void AppsFlyerController::Initialize(const std::string& iosApiKey, const std::string& iosAppId,
                                     const std::string& androidApiKey, const std::string& androidAppId) {
    AppsFlyerWrapper::SetAPIKeys({iosApiKey, iosAppId, androidApiKey, androidAppId});
    // This starts no request; LoadConversionData does that, and it returns early until the keys
    // have been set.
    AppsFlyerAnalyticsBridge::Initialize(AppsFlyerWrapper::LoadCachedConversionData());
}

} // namespace VumoAppsFlyerBinding
