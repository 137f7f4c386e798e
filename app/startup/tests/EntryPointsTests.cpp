// The app's start-up entry points, run through the engine's load phases as the executable runs
// them: analytics is started before the first scene, so the app's events carry the shell's tag.
#include "app/startup/EntryPoints.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"

#include "engine/core/Engine.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using VumoCore::Analytics::AnalyticsService;

struct Recorder : VumoCore::Analytics::IAnalyticsTracker {
    std::vector<std::string> events;
    void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo&) override { events.push_back(name); }
    void TimeEvent(const std::string&) override {}
    void SetProperty(const std::string&, const nlohmann::json&) override {}
};

class EntryPointsTest : public engine::testing::EngineFixture {};

TEST_F(EntryPointsTest, EventsSentOnceTheFirstSceneLoadsCarryTheShellTag) {
    PipkinApp::RegisterEntryPoints();
    using Phase = engine::RuntimeInitializeLoadType;
    for (Phase phase : {Phase::SubsystemRegistration, Phase::AfterAssembliesLoaded, Phase::BeforeSceneLoad})
        engine::RuntimeInitialize::Run(phase);
    auto tracker = std::make_shared<Recorder>();
    AnalyticsService::RegisterTracker(tracker);
    AnalyticsService::TrackEvent("Display Version");
    EXPECT_EQ(tracker->events, std::vector<std::string>{"[PipkinBundle] Display Version"});
}

} // namespace
