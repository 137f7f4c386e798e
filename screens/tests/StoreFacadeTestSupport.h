// Test support for the store facade: a facade over the bundle's plain model, as the tests of the
// screen layer and the layers above it make one, and an analytics tracker that keeps every event.
#pragma once

#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"

#include "framework/core/Analytics/IAnalyticsTracker.h"

#include <string>
#include <utility>
#include <vector>

namespace screens_test {

class BundleModelFacade : public VumoStore::StoreFacade<PipkinBundle::Store::IPipkinBundleModel> {
protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<PipkinBundle::Store::IPipkinBundleModel> CreateAppModel() override {
        return engine::MakeRef<PipkinBundle::Store::PipkinBundleModel>();
    }
};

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
