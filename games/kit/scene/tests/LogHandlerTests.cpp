// The log hook: one listener for the process however often the games enter and leave, lines
// still flow past it, and the app-state text with its re-entry guard and its error form.
#include "games/kit/scene/LogHandler.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace GamesKit {
namespace {

class LogHandlerTest : public engine::testing::EngineFixture {};

TEST_F(LogHandlerTest, EntriesAndExitsLeaveExactlyOneListenerAndLinesStillFlow) {
    const size_t before = engine::Debug::logMessageReceivedCount();
    // Each row: what the game does, then the flag and the listeners the engine holds.
    const struct {
        const char* step;
        void (*act)();
        bool inited;
        size_t listeners;
    } steps[] = {
        {"first entry", &LogHandler::Init, true, 1},
        {"second start in the same visit", &LogHandler::Init, true, 1},
        {"leaving the game", &LogHandler::ClearStaticData, false, 1},
        {"entering again", &LogHandler::Init, true, 1},
        {"leaving again", &LogHandler::ClearStaticData, false, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(LogHandler::isInited(), s.inited);
        EXPECT_EQ(engine::Debug::logMessageReceivedCount(), before + s.listeners);
        engine::Debug::LogError("a line past the hook");
    }
    EXPECT_EQ(CountLogs(engine::LogType::Error, "a line past the hook"), 5);
    // The process reset takes the listener away.
    engine::ProcessState::ResetAll();
    EXPECT_EQ(engine::Debug::logMessageReceivedCount(), before);
    EXPECT_FALSE(LogHandler::isInited());
}

TEST_F(LogHandlerTest, TheAppStateTextNamesSceneAndTimeAndIsEmptyWhenAskedWhileBuilding) {
    std::string inner = "not asked";
    const struct {
        const char* name;
        LogHandler::Facts facts;
        std::string text;
    } cases[] = {
        {"plain",
         {[] { return std::string("MenuScene"); }, [] { return 12.5f; }},
         "Current scene: MenuScene\nTime spent in app: 12.5\n\n"},
        {"at start", {[] { return std::string(); }, [] { return 0.0f; }}, "Current scene: \nTime spent in app: 0\n\n"},
        {"asked again while building",
         {[&] {
              inner = LogHandler::GetAdditionalAppData();
              return std::string("MainScene");
          },
          [] { return 3.25f; }},
         "Current scene: MainScene\nTime spent in app: 3.25\n\n"},
        {"a fact that fails",
         {[] { return std::string("MainScene"); }, []() -> float { throw std::runtime_error("no clock"); }},
         "Current scene: MainScene\nError while compiling additional data: no clock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogHandler::GetAdditionalAppData(c.facts), c.text);
        EXPECT_FALSE(LogHandler::isBuildingAdditionalAppDataString());
    }
    EXPECT_EQ(inner, "");
    // The engine's own facts: some scene name, then a time.
    EXPECT_EQ(LogHandler::GetAdditionalAppData().rfind("Current scene: ", 0), 0u);
}

} // namespace
} // namespace GamesKit
