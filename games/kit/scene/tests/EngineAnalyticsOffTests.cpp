// The engine analytics switch-off as the games' front doors register it: one entry point before the
// first scene however many games ask, every switch off once it has run, the games kept by name.
#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace GamesKit {
namespace {

class EngineAnalyticsOffTest : public engine::testing::EngineFixture {};

bool AllOff() {
    const auto& a = engine::Application::analytics();
    return !a.initializeOnStartup && !a.deviceStatistics && a.limitUserTracking && !a.enabled &&
           !a.performanceReporting;
}

TEST_F(EngineAnalyticsOffTest, TwoGamesRegisterOneStepThatRunsBeforeTheFirstScene) {
    using Phase = engine::RuntimeInitializeLoadType;
    // What the first scene sees of the switches, and how often the step ran before it.
    bool offAtFirstScene = false;
    engine::SceneManager::RegisterScene("Assets/Tests/First.scene", [&](engine::Scene) { offAtFirstScene = AllOff(); });
    // Between the two registrations, a step that puts the switches back on: the step runs after it
    // only if it was registered once, at the first game's call.
    EngineAnalyticsOff::Register("first game");
    engine::RuntimeInitialize::Register(
        Phase::BeforeSceneLoad, [] { engine::Application::ResetForTesting(); }, "switches back on");
    EngineAnalyticsOff::Register("second game");
    EngineAnalyticsOff::Register("first game");
    ASSERT_FALSE(AllOff()) << "nothing runs at registration";
    for (Phase phase : {Phase::SubsystemRegistration, Phase::AfterAssembliesLoaded})
        engine::RuntimeInitialize::Run(phase);
    EXPECT_FALSE(AllOff()) << "not before its own phase";
    engine::Engine::Startup("Assets/Tests/First.scene");
    Frames(1);
    EXPECT_FALSE(offAtFirstScene) << "one entry point, at the first game's call, before the step after it";
    EXPECT_FALSE(AllOff());

    const auto& games = EngineAnalyticsOff::registeredBy();
    const auto first = std::find(games.begin(), games.end(), "first game");
    const auto second = std::find(games.begin(), games.end(), "second game");
    ASSERT_NE(first, games.end());
    ASSERT_NE(second, games.end());
    EXPECT_LT(first, second);
    EXPECT_EQ(std::count(games.begin(), games.end(), "first game"), 1) << "a game is kept once";
}

TEST_F(EngineAnalyticsOffTest, TheStepSwitchesEverythingOffBeforeTheFirstSceneAndAgainAfterTheEngineForgetsIt) {
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // The engine forgets its entry points with its objects; the next registration gives it the
        // step again.
        engine::ProcessState::ResetAll();
        bool offAtFirstScene = false;
        engine::SceneManager::RegisterScene("Assets/Tests/First.scene",
                                            [&](engine::Scene) { offAtFirstScene = AllOff(); });
        EngineAnalyticsOff::Register("a game");
        engine::Engine::Startup("Assets/Tests/First.scene");
        Frames(1);
        EXPECT_TRUE(offAtFirstScene);
        EngineAnalyticsOff::SwitchOff();
        EXPECT_TRUE(AllOff()) << "harmless again";
    }
}

} // namespace
} // namespace GamesKit
