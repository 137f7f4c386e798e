// IMixpanelPlatform: what the analytics facade asks of the platform's analytics client.
#pragma once

#include "app/bindings/Mixpanel/PropertyList.h"

#include "framework/core/Analytics/EventInfo.h"

#include <string>

namespace VumoMixpanelBinding {

class IMixpanelPlatform {
public:
    virtual ~IMixpanelPlatform() = default;
    virtual std::string MixpanelId() = 0;
    virtual bool IsDebuggingEnabled() = 0;
    virtual void RegisterSuperProperties(const PropertyList& superProperties) = 0;
    // properties null: an event without properties.
    virtual void TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo* properties) = 0;
    virtual void TimeEvent(const std::string& eventName) = 0;
    virtual void SetAlias(const std::string& alias, const std::string& original) = 0;
    virtual void ArchiveEvents() = 0;
    virtual void EnableDebugMode() = 0;
    virtual void DisableDebugMode() = 0;
};

} // namespace VumoMixpanelBinding
