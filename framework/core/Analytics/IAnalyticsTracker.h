// IAnalyticsTracker: a destination of analytics (an analytics service's binding). How timed
// events are measured and reported is the tracker's concern.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Analytics/EventInfo.h"

#include <string>

namespace VumoCore::Analytics {

class FRAMEWORK_CORE_API IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void TrackEvent(const std::string& eventName, const EventInfo& eventInfo) = 0;
    virtual void TimeEvent(const std::string& eventName) = 0;
    virtual void SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue) = 0;
};

} // namespace VumoCore::Analytics
