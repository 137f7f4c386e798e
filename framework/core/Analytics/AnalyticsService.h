// AnalyticsService: the one place through which the app reports analytics. It sends nothing
// itself: it passes each event's information through the registered decorators (by priority),
// renames events and properties through the optional hooks, and fans the result out to every
// registered tracker in registration order. A tracker or decorator that throws is logged and
// skipped; the others still run. Main thread only.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Analytics/IAnalyticsEventInfoDecorator.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoCore::Analytics {

class FRAMEWORK_CORE_API AnalyticsService {
public:
    using NameFunc = std::function<std::string(const std::string&)>;

    // Renames events before they reach the trackers (decorators see the caller's name); unset by default.
    static NameFunc& DecorateEventNameFunc();
    // Renames properties; unset by default, and the app leaves it so.
    static NameFunc& DecoratePropertyNameFunc();

    // A second registration of the same object is refused with a warning.
    static void RegisterTracker(const std::shared_ptr<IAnalyticsTracker>& tracker);
    static void UnregisterTracker(const std::shared_ptr<IAnalyticsTracker>& tracker);
    static void RegisterEventInfoDecorator(const std::shared_ptr<IAnalyticsEventInfoDecorator>& decorator);
    static void UnregisterEventInfoDecorator(const std::shared_ptr<IAnalyticsEventInfoDecorator>& decorator);

    // eventInfo may be null; the caller's dictionary is never changed.
    static void TrackEvent(const std::string& eventName, const EventInfo* eventInfo = nullptr);
    static void TrackEvent(const std::string& eventName, const EventInfo& eventInfo) {
        TrackEvent(eventName, &eventInfo);
    }
    static void TimeEvent(const std::string& eventName);
    static void SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue);
    // The decorated copy of the information, without sending anything.
    static EventInfo GetDecoratedEventInfo(const std::string& eventName, const EventInfo* eventInfo);

    // Forgets trackers, decorators and both hooks.
    static void ResetForTesting();
};

} // namespace VumoCore::Analytics
