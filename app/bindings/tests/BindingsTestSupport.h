// Test support for the bindings: the engine fixture plus a clean start of every binding's state,
// a services configuration of the test's choosing, a tracker that records what the app reports,
// and the decoding of what the analytics client sent to a local recording server.
#pragma once

#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/internal/BindingState.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Utils/Web/HttpUtility.h"

#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

namespace pipkin::testing {

struct RecordedEvent {
    std::string name;
    VumoCore::Analytics::EventInfo info;
};

class RecordingTracker : public VumoCore::Analytics::IAnalyticsTracker {
public:
    std::vector<RecordedEvent> events;
    std::vector<std::string> timed;
    std::vector<std::pair<std::string, nlohmann::json>> properties;
    void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo& info) override {
        events.push_back({name, info});
    }
    void TimeEvent(const std::string& name) override { timed.push_back(name); }
    void SetProperty(const std::string& name, const nlohmann::json& value) override {
        properties.emplace_back(name, value);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& e : events) n += e.name == name;
        return n;
    }
    const RecordedEvent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

class BindingsFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting({});
        tracker = std::make_shared<RecordingTracker>();
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
    }

    // Analytics on, reporting to the local server.
    PipkinApp::Bindings::ServicesConfig AnalyticsTo(const engine::testing::HttpTestServer& server,
                                                    const std::string& mode = "Production") {
        PipkinApp::Bindings::ServicesConfig config;
        config.analytics.mode = mode;
        config.analytics.trackUrl = server.url() + "/track/?data={0}";
        config.analytics.developmentToken = "dev0000000000000000000000000000d";
        config.analytics.productionToken = "prod000000000000000000000000000p";
        UseConfig(config);
        return config;
    }
    void UseConfig(const PipkinApp::Bindings::ServicesConfig& config) {
        m_Config = config;
        PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(config);
    }

    // Simulates the next start of the app: every binding forgets its state, the preferences are
    // read again from their file.
    void Restart() {
        engine::PlayerPrefs::Save();
        PipkinApp::Bindings::BindingState::ResetAllForTesting();
        engine::PlayerPrefs::ResetForTesting();
        engine::Engine::ResetForTesting(false);
        PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(m_Config);
    }

    std::shared_ptr<RecordingTracker> tracker;

private:
    PipkinApp::Bindings::ServicesConfig m_Config;
};

// The events the analytics client sent to the server's "/track/" route, decoded.
inline std::vector<nlohmann::json> SentEvents(const engine::testing::HttpTestServer& server) {
    std::vector<nlohmann::json> events;
    for (const auto& request : server.Requests()) {
        if (request.path != "/track/") continue;
        auto pairs = VumoUtils::HttpUtility::ParseQueryString(request.query);
        if (!pairs) continue;
        for (const auto& [name, value] : *pairs) {
            if (name != "data") continue;
            std::string bytes(value.size(), '\0');
            int n =
                EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
            if (n < 0) continue;
            bytes.resize(static_cast<size_t>(n));
            while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back(); // Base64 padding
            events.push_back(nlohmann::json::parse(bytes, nullptr, false));
        }
    }
    return events;
}

} // namespace pipkin::testing
