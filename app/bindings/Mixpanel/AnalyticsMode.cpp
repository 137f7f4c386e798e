/*
 * Derives the usable analytics mode, tokens and track address from the services configuration,
 * reading it afresh on each call.
 */
#include "app/bindings/Mixpanel/AnalyticsMode.h"

#include "app/bindings/Config/ServicesConfig.h"

namespace VumoMixpanelBinding {

using PipkinApp::Bindings::ServicesConfig;

const char* ToString(AnalyticsMode mode) {
    switch (mode) {
    case AnalyticsMode::Disabled: return "Disabled";
    case AnalyticsMode::Development: return "Development";
    case AnalyticsMode::Production: return "Production";
    }
    return "Disabled";
}

std::string MixpanelConstants::TokenDebug() { return ServicesConfig::Current().analytics.developmentToken; }
std::string MixpanelConstants::TokenRelease() { return ServicesConfig::Current().analytics.productionToken; }

std::string MixpanelConstants::APIUrlFormat() {
    const std::string& url = ServicesConfig::Current().analytics.trackUrl;
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    return web && url.find("{0}") != std::string::npos ? url : std::string();
}

AnalyticsMode MixpanelAnalyticsOptions::Mode() {
    const std::string& mode = ServicesConfig::Current().analytics.mode;
    if (MixpanelConstants::APIUrlFormat().empty()) return AnalyticsMode::Disabled;
    // The name must match exactly, so "production" gives Disabled. Production without its token
    // also gives Disabled and does not fall back to the development token.
    if (mode == "Production" && !MixpanelConstants::TokenRelease().empty()) return AnalyticsMode::Production;
    if (mode == "Development" && !MixpanelConstants::TokenDebug().empty()) return AnalyticsMode::Development;
    return AnalyticsMode::Disabled;
}

} // namespace VumoMixpanelBinding
