// MixpanelAnalyticsTracker: the analytics fan-out's tracker for the app's analytics client; every
// event, timed event and property of the app reaches the client through it.
#pragma once

#include "app/Export.h"

#include "framework/core/Analytics/IAnalyticsTracker.h"

namespace VumoMixpanelBinding {

class APP_API MixpanelAnalyticsTracker : public VumoCore::Analytics::IAnalyticsTracker {
public:
    MixpanelAnalyticsTracker();
    void TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo& eventInfo) override;
    void TimeEvent(const std::string& eventName) override;
    void SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue) override;
};

} // namespace VumoMixpanelBinding
