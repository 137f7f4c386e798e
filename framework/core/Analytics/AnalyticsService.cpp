// AnalyticsService: two registration-ordered lists and the decoration pipeline.
#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <vector>

namespace VumoCore::Analytics {

namespace {

// Keeps the process-wide hooks and lists, and turns each report into one call per tracker. An
// event's name goes through the name hook while its information goes through the decorators, which
// are given the caller's name; the two meet again only in the call to the tracker. Walks over a
// list use a copy, so a tracker or decorator may register or unregister others during its call,
// and the change counts from the next report.
struct ServiceState {
    AnalyticsService::NameFunc decorateEventName;
    AnalyticsService::NameFunc decoratePropertyName;
    std::vector<std::shared_ptr<IAnalyticsTracker>> trackers;
    std::vector<std::shared_ptr<IAnalyticsEventInfoDecorator>> decorators;
};

// Made on first use and never deleted, so it can be used from static initialisers and destructors
// in whatever order they run.
ServiceState& AnalyticsGlobals() {
    static auto* s = new ServiceState();
    return *s;
}

std::string TrackedName(const std::string& eventName) {
    auto& decorate = AnalyticsGlobals().decorateEventName;
    return decorate ? decorate(eventName) : eventName;
}

// Text comes out without quotes, other values as compact JSON. The replace handler substitutes
// invalid UTF-8 inside dumped values where dump would otherwise throw, which matters because the
// caller is already handling an exception.
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// The hook is handed out by reference: callers install it by assignment and remove it by assigning
// nullptr.
AnalyticsService::NameFunc& AnalyticsService::DecorateEventNameFunc() { return AnalyticsGlobals().decorateEventName; }
AnalyticsService::NameFunc& AnalyticsService::DecoratePropertyNameFunc() {
    return AnalyticsGlobals().decoratePropertyName;
}

void AnalyticsService::RegisterTracker(const std::shared_ptr<IAnalyticsTracker>& tracker) {
    if (!tracker) return;
    auto& list = AnalyticsGlobals().trackers;
    // Pointers are compared, not contents, so two equal trackers may both register. The same one
    // listed twice would receive each event twice.
    if (std::find(list.begin(), list.end(), tracker) != list.end()) {
        engine::Debug::LogWarning(
            "[VumoCore.Analytics] Could not register analytics tracker, it has already been registered.");
        return;
    }
    list.push_back(tracker);
}

void AnalyticsService::UnregisterTracker(const std::shared_ptr<IAnalyticsTracker>& tracker) {
    auto& list = AnalyticsGlobals().trackers;
    // The remaining trackers keep their order; an unknown or null pointer changes nothing.
    list.erase(std::remove(list.begin(), list.end(), tracker), list.end());
}

void AnalyticsService::RegisterEventInfoDecorator(const std::shared_ptr<IAnalyticsEventInfoDecorator>& decorator) {
    if (!decorator) return;
    auto& list = AnalyticsGlobals().decorators;
    if (std::find(list.begin(), list.end(), decorator) != list.end()) {
        engine::Debug::LogWarning(
            "[VumoCore.Analytics] Could not register analytics event info decorator, it has already been registered.");
        return;
    }
    list.push_back(decorator);
}

void AnalyticsService::UnregisterEventInfoDecorator(const std::shared_ptr<IAnalyticsEventInfoDecorator>& decorator) {
    auto& list = AnalyticsGlobals().decorators;
    list.erase(std::remove(list.begin(), list.end(), decorator), list.end());
}

EventInfo AnalyticsService::GetDecoratedEventInfo(const std::string& eventName, const EventInfo* eventInfo) {
    EventInfo info = eventInfo ? *eventInfo : EventInfo();
    auto decorators = AnalyticsGlobals().decorators;
    // Sorting the copy leaves the registration order intact, and the stable sort uses it to settle
    // ties: priorities 5, -1, 5 run as -1, first 5, second 5. Priorities are asked for again with
    // each event.
    std::stable_sort(decorators.begin(), decorators.end(), [](const auto& a, const auto& b) {
        return a->DecorateEventInfoPriority() < b->DecorateEventInfoPriority();
    });
    for (auto& decorator : decorators) {
        // A failing decorator is skipped: its input goes on to the next one unchanged.
        try {
            // The decorator works on its own copy, and the assignment happens only if it returns.
            info = decorator->DecorateEventInfo(eventName, info);
        } catch (const std::exception& e) {
            engine::Debug::LogError("[VumoCore.Analytics] Could not decorate event info: " + eventName +
                                    ". Exception: " + e.what());
        }
    }
    return info;
}

void AnalyticsService::TrackEvent(const std::string& eventName, const EventInfo* eventInfo) {
    // Name and information are prepared once, before the loop, so the trackers receive the same
    // result and decorators run once however many trackers there are.
    const std::string tracked = TrackedName(eventName);
    const EventInfo info = GetDecoratedEventInfo(eventName, eventInfo);
    auto trackers = AnalyticsGlobals().trackers;
    for (auto& tracker : trackers) {
        try {
            tracker->TrackEvent(tracked, info);
        } catch (const std::exception& e) {
            engine::Debug::LogError("[VumoCore.Analytics] Could not track event: " + tracked +
                                    ". Exception: " + e.what());
        }
    }
}

void AnalyticsService::TimeEvent(const std::string& eventName) {
    // The name takes the same hook as in TrackEvent, so a tracker can match the timed start with
    // the later event. Decorators are not run, as there is no information to pass.
    const std::string tracked = TrackedName(eventName);
    auto trackers = AnalyticsGlobals().trackers;
    for (auto& tracker : trackers) {
        try {
            tracker->TimeEvent(tracked);
        } catch (const std::exception& e) {
            engine::Debug::LogError("[VumoCore.Analytics] Could not time event: " + tracked +
                                    ". Exception: " + e.what());
        }
    }
}

void AnalyticsService::SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue) {
    auto& decorate = AnalyticsGlobals().decoratePropertyName;
    // Properties have a hook of their own, so a tag put on event names does not reach them. The
    // value is passed on as given.
    const std::string name = decorate ? decorate(propertyName) : propertyName;
    auto trackers = AnalyticsGlobals().trackers;
    for (auto& tracker : trackers) {
        try {
            tracker->SetProperty(name, propertyValue);
        } catch (const std::exception&) {
            engine::Debug::LogWarning("[VumoCore.Analytics] Could not set property: " + name + " = " +
                                      ValueText(propertyValue));
        }
    }
}

void AnalyticsService::ResetForTesting() {
    // The members are emptied but the object stays, so references to the hooks remain valid.
    auto& s = AnalyticsGlobals();
    s.decorateEventName = nullptr;
    s.decoratePropertyName = nullptr;
    s.trackers.clear();
    s.decorators.clear();
}

} // namespace VumoCore::Analytics

namespace {
// The constant exists for its initialiser, which registers the reset when the program's statics
// are set up.
const bool kAnalyticsServiceReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "framework: analytics trackers and decorators",
    [] { VumoCore::Analytics::AnalyticsService::ResetForTesting(); });
} // namespace
