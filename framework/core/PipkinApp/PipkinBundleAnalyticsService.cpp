// PipkinBundleAnalyticsService: the event-name tag and the app's tracker.
#include "framework/core/PipkinApp/PipkinBundleAnalyticsService.h"

#include "framework/core/Analytics/AnalyticsService.h"

namespace PipkinApp {

// Installs the event-name decorator before it registers the tracker, so that the tag is in place
// by the time the tracker can receive events; a null tracker is skipped and the decorator stays
// installed.
void PipkinBundleAnalyticsService::Initialize(
    const std::shared_ptr<VumoCore::Analytics::IAnalyticsTracker>& appTracker) {
    using VumoCore::Analytics::AnalyticsService;
    AnalyticsService::DecorateEventNameFunc() = &PipkinBundleAnalyticsService::DecorateEventName;
    if (appTracker) AnalyticsService::RegisterTracker(appTracker);
}

} // namespace PipkinApp
