// Test support for analytics: a tracker that keeps every event it is sent, for the tests of the
// screen layer and of the layers above it (which add their own ways of reading the events).
#pragma once

#include "framework/core/Analytics/IAnalyticsTracker.h"

#include <string>
#include <utility>
#include <vector>

namespace screens_test {

// Every event tracked, with its information, in the order sent.
struct RecordingTracker : VumoCore::Analytics::IAnalyticsTracker {
    std::vector<std::pair<std::string, VumoCore::Analytics::EventInfo>> events;
    void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo& info) override {
        events.emplace_back(name, info);
    }
    void TimeEvent(const std::string&) override {}
    void SetProperty(const std::string&, const nlohmann::json&) override {}
};

} // namespace screens_test
