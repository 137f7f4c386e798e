// DefaultMixpanelPlatform: the analytics client of platforms without the analytics plug-in. Each
// event is one HTTP GET of the configured track address with the event as Base64 JSON in place of
// "{0}": {"event": name, "properties": {"distinct_id", "token", super properties..., event
// properties...}}. A later entry with the same name replaces an earlier one, so an event property
// named like a super property, "distinct_id" or "token" changes that value instead of failing the
// send. The distinct id is the given one, else a random id made once and kept in the preferences
// under "mixpanel_distinct_id". Requests run on the persistent object "Mixpanel Coroutines"; a
// failed request is logged and dropped (nothing is kept for later).
#pragma once

#include "app/Export.h"

#include "app/bindings/Mixpanel/IMixpanelPlatform.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace VumoMixpanelBinding {

class MixpanelCoroutineRunner : public engine::Component {};

class APP_API DefaultMixpanelPlatform : public IMixpanelPlatform {
public:
    static constexpr const char* DistinctIdPrefsKey = "mixpanel_distinct_id";

    DefaultMixpanelPlatform(std::string token, std::string distinctId, bool enableLogging);

    std::string MixpanelId() override { return m_DistinctID; }
    bool IsDebuggingEnabled() override { return false; }
    void RegisterSuperProperties(const PropertyList& superProperties) override;
    void TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo* properties) override;
    void TimeEvent(const std::string& eventName) override {}
    void SetAlias(const std::string& alias, const std::string& original) override {}
    void ArchiveEvents() override {}
    void EnableDebugMode() override {}
    void DisableDebugMode() override {}

    // The payload text of one event (before Base64), as TrackEvent builds it.
    std::string BuildPayload(const std::string& eventName, const VumoCore::Analytics::EventInfo* properties) const;
    // Gives the requests already sent up to `realSeconds` of real time to finish (the app does
    // this once when it quits, so that the last events are not cut off). Returns whether all did.
    bool FinishPendingRequests(double realSeconds);

    static std::string Base64(const std::string& bytes);

private:
    engine::Ref<MixpanelCoroutineRunner> Runner();

    PropertyList m_SuperProperties;
    bool m_EnableLogging = false;
    std::string m_Token;
    std::string m_DistinctID;
    engine::Ref<MixpanelCoroutineRunner> m_CoroutineObject;
    std::vector<std::weak_ptr<engine::WebRequest>> m_Pending;
};

} // namespace VumoMixpanelBinding
