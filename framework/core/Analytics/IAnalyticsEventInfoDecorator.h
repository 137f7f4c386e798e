// IAnalyticsEventInfoDecorator: adds to (or replaces) the information of every event before the
// trackers see it; decorators with lower priority run first.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Analytics/EventInfo.h"

#include <cstdint>
#include <string>

namespace VumoCore::Analytics {

class FRAMEWORK_CORE_API IAnalyticsEventInfoDecorator {
public:
    virtual ~IAnalyticsEventInfoDecorator() = default;
    virtual std::int32_t DecorateEventInfoPriority() const = 0;
    // Returns the information to pass on (the given one changed, or another).
    virtual EventInfo DecorateEventInfo(const std::string& eventName, EventInfo eventInfo) = 0;
};

} // namespace VumoCore::Analytics
