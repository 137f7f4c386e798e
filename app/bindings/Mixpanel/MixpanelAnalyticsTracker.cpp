/*
 * Passes each tracker call straight to the static MixpanelUtil functions and holds no state of its
 * own, so several trackers share one client: the first constructor starts it if a mode is
 * configured, and later ones change nothing.
 */
#include "app/bindings/Mixpanel/MixpanelAnalyticsTracker.h"

#include "app/bindings/Mixpanel/MixpanelUtil.h"

namespace VumoMixpanelBinding {

MixpanelAnalyticsTracker::MixpanelAnalyticsTracker() { MixpanelUtil::Initialize(); }

void MixpanelAnalyticsTracker::TrackEvent(const std::string& eventName,
                                          const VumoCore::Analytics::EventInfo& eventInfo) {
    MixpanelUtil::TrackEvent(eventName, &eventInfo);
}

void MixpanelAnalyticsTracker::TimeEvent(const std::string& eventName) { MixpanelUtil::TimeEvent(eventName); }

void MixpanelAnalyticsTracker::SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue) {
    MixpanelUtil::SetProperty(propertyName, propertyValue);
}

} // namespace VumoMixpanelBinding
