// PipkinBundleAnalyticsService: the shell's start of analytics. Every event the app sends is
// tagged "[PipkinBundle] " (property names stay as they are), and the app's own tracker (the
// binding to its analytics service) is registered. Run once by the services manager when it starts
// the analytics services.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Analytics/IAnalyticsTracker.h"

#include <memory>
#include <string>

namespace PipkinApp {

class FRAMEWORK_CORE_API PipkinBundleAnalyticsService {
public:
    static constexpr const char* EventNamePrefix = "[PipkinBundle] ";
    // Installs the event-name tag and registers the tracker (none when null). Cannot fail.
    static void Initialize(const std::shared_ptr<VumoCore::Analytics::IAnalyticsTracker>& appTracker);
    static std::string DecorateEventName(const std::string& eventName) { return EventNamePrefix + eventName; }
};

} // namespace PipkinApp
