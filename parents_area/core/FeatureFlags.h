// Feature flags: components on configuration nodes that decide whether the node is built. A node
// is built when every flag on it answers yes (asked in component order, stopping at the first
// no); a node that is not built hides everything below it. Flags are asked once per built view.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"

#include "framework/core/Platform/Platform.h"

#include <ctime>
#include <optional>
#include <vector>

namespace VumoParentsArea {

class IConfigFeatureFlag : public virtual IDataProvider {
public:
    virtual bool IsEnabled() = 0;
};

// True when the node has no flags or every flag on it is on.
bool AreFlagsEnabled(const engine::GameObject& node);

// A flag over one stored preference: what is examined, the answer when it holds, and the answer
// when the key is empty or its value cannot be read. Subclasses decide how the value is read.
class PARENTS_AREA_API AbstractPlayerPrefsFeatureFlag : public engine::Component,
                                                        public IConfigFeatureFlag,
                                                        public VumoStore::ITemplateFields {
public:
    enum class EvaluationCondition { SavedValue = 0, KeyExists = 1, KeyDoesNotExist = 2 };
    enum class EvaluationPassResult { FeatureEnabled = 0, FeatureDisabled = 1 };
    enum class ErrorResult { FeatureDisabled = 0, FeatureEnabled = 1 };

    std::string m_PlayerPrefsKey;
    EvaluationCondition m_EvaluationCondition = EvaluationCondition::SavedValue;
    EvaluationPassResult m_EvaluationPassResult = EvaluationPassResult::FeatureEnabled;
    ErrorResult m_ErrorResult = ErrorResult::FeatureDisabled;

    bool IsEnabled() override { return Evaluation(); }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

protected:
    virtual bool Evaluation() = 0;
    // The condition as the answer: itself when passing enables the feature, else its opposite.
    bool PreliminaryResultEvaluation(bool value) const {
        return m_EvaluationPassResult == EvaluationPassResult::FeatureEnabled ? value : !value;
    }
    bool PreliminaryErrorEvaluation() const { return m_ErrorResult == ErrorResult::FeatureEnabled; }
};

class PARENTS_AREA_API BooleanPlayerPrefsFeatureFlag : public AbstractPlayerPrefsFeatureFlag {
public:
    // A stored "true"/"false" text (any case, trimmed) or integer 1/0; warns and fails otherwise.
    static bool TryGetKeyValueAsBoolean(const std::string& key, bool& result);

protected:
    bool Evaluation() override;
};

class AccountSignedInFeatureFlag : public engine::Component,
                                   public IConfigFeatureFlag,
                                   public VumoStore::ITemplateFields {
public:
    enum class SignInType { OnlyShowWhenUserIsSignedIn = 0, OnlyShowWhenUserIsNotSignedIn = 1 };
    SignInType m_SignInType = SignInType::OnlyShowWhenUserIsSignedIn;
    bool IsEnabled() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// On from the start date and time to the last one, both included, in local clock time. An empty
// or unreadable start keeps it off; an empty or unreadable last date sets no end.
class PARENTS_AREA_API DateRestrictionFeatureFlag : public engine::Component,
                                                    public IConfigFeatureFlag,
                                                    public VumoStore::ITemplateFields {
public:
    std::string m_StartDate;
    std::string m_LastDate;
    bool IsEnabled() override;
    bool IsEnabledAt(std::time_t localNow) const;
    // "yyyy-MM-dd HH:mm:ssZ" or "yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-dd", read as written.
    static std::optional<std::time_t> Parse(const std::string& text);
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

class PlatformFeatureFlag : public engine::Component, public IConfigFeatureFlag, public VumoStore::ITemplateFields {
public:
    std::vector<VumoPlatform::Platform> m_SupportedPlatforms;
    bool IsEnabled() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// [SECTION] Events through the tree ----------------------------------------------------------------

struct DownloadedContentCountChangedEvent {
    int TotalContentCount = 0;
    int DownloadedContentCount = 0;
    int TotalDownloadedContentSize = 0;
};

template <class T>
class PARENTS_AREA_API IEventReceiver {
public:
    virtual ~IEventReceiver() = default;
    engine::ActionT<const T&> ReceiveEventAction;
    void ReceiveEvent(const T& event) {
        if (ReceiveEventAction) ReceiveEventAction(event);
    }
};

// The receiver component of one event type: an element sets its handler when it paints.
template <class T>
class PARENTS_AREA_API AbstractEventReceiver : public engine::Component, public IEventReceiver<T> {};

// Delivers an event to every receiver of its type on its object and below, inactive ones included.
class PARENTS_AREA_API EventSender : public engine::Component {
public:
    template <class T>
    void SendEvent(const T& event) {
        for (auto& receiver : gameObject()->GetComponentsInChildren<IEventReceiver<T>>(true)) {
            T copy = event;
            receiver->ReceiveEvent(copy);
        }
    }
};

// Forwards to the nearest sender above its object; drops the event when there is none.
class PARENTS_AREA_API EventSenderProxy : public engine::Component {
public:
    template <class T>
    void SendEvent(const T& event) {
        if (auto sender = FindInAncestors<EventSender>(*gameObject())) sender->SendEvent(event);
    }
};

class PARENTS_AREA_API DownloadedContentCountChangedReceiver
    : public AbstractEventReceiver<DownloadedContentCountChangedEvent> {};

// Two events that carry fixed values, for wiring a new sender and its receivers on the tree.
struct SampleEvent {
    std::string Hello = "World";
};
struct OtherSampleEvent {
    int SampleCount = 10;
};
class PARENTS_AREA_API SampleEventReceiver : public AbstractEventReceiver<SampleEvent> {};
class PARENTS_AREA_API OtherSampleEventReceiver : public AbstractEventReceiver<OtherSampleEvent> {};

} // namespace VumoParentsArea
