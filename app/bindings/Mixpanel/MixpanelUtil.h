// MixpanelUtil: the app's analytics client. Started once, and only when a mode is configured
// (AnalyticsMode): it then identifies the installation by the device identifier, registers the
// device and app facts as super properties (with which of the maker's other apps are installed),
// and starts the crash reporter. While the mode is Disabled every operation does nothing: nothing
// is sent, logged as sent, stored or queued.
#pragma once

#include "app/Export.h"

#include "app/bindings/DeviceInfo/DeviceApp.h"
#include "app/bindings/Mixpanel/AnalyticsMode.h"
#include "app/bindings/Mixpanel/IMixpanelPlatform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VumoMixpanelBinding {

class APP_API MixpanelUtil {
public:
    static void Initialize();
    static bool IsInitialized();
    static bool IsEnabled() { return MixpanelAnalyticsOptions::Mode() != AnalyticsMode::Disabled; }
    static bool IsDebuggingEnabled() { return false; }
    // The token of the configured mode; empty when disabled.
    static std::string MixpanelToken();
    static std::string MixpanelId();

    static void TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo* properties);
    static void TimeEvent(const std::string& eventName);
    static void SetProperty(const std::string& key, const nlohmann::json& value);
    static void SetAlias(const std::string& alias, const std::string& original);
    static void ArchiveEvents();
    static void EnableDebugMode();
    static void DisableDebugMode();

    static const PropertyList& SuperProperties();
    static void SetSuperProperties(PropertyList properties);
    // The maker's apps whose presence is reported in "Installed Apps".
    static const std::vector<VumoDeviceInfo::DeviceApp>& SubscriptionApps();

    // The platform client (null before a started Initialize).
    static IMixpanelPlatform* Platform();
    // Tests and other builds may choose the client the facade creates (token, distinct id, logging).
    using PlatformFactory =
        std::function<std::shared_ptr<IMixpanelPlatform>(const std::string&, const std::string&, bool)>;
    static void SetPlatformFactory(PlatformFactory factory);
};

} // namespace VumoMixpanelBinding
