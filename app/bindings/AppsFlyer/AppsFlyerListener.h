// AppsFlyerListener: the attribution SDK's callback component, on the persistent object
// "AppsFlyerTrackerCallbacks". The SDK calls its callbacks on the main thread; the binding sets
// the actions. Conversion answers are not written to the log: they may name the device.
#pragma once

#include "app/Export.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace VumoAppsFlyerBinding {

class APP_API AppsFlyerListener : public engine::Component {
public:
    static constexpr const char* ObjectName = "AppsFlyerTrackerCallbacks";

    std::function<void(const std::string&)> OnConversionDataReceivedSuccess;
    std::function<void(const std::string&)> OnConversionDataReceivedFailed;
    std::function<void(bool, const std::string&)> OnInviteLinkGenerated;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link) {}

    void OnDestroy() override;
};

} // namespace VumoAppsFlyerBinding
