// The exit clean-up runs every reset of the game's statics scope and only those, then the game
// manager's hook, last.
#include "games/plant_lab/base/StaticObjectCleaner.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gruvio {
namespace {

// Two resets, registered during static initialisation, mark what a clean-up touches: the one in
// the game's scope writes to a trace, the one outside it bumps a counter. The hook writes to the
// same trace, so one comparison checks both which steps ran and in what order.
std::vector<std::string>* g_CleanTrace = nullptr;
int g_OutsideResets = 0;

const bool kCleanProbeReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                             "test: a class-wide value of the game", [] {
                                                                 // The reset stays registered beyond the test, so it
                                                                 // must cope with runs while no trace is lent.
                                                                 if (g_CleanTrace) g_CleanTrace->push_back("statics");
                                                             });
const bool kOutsideProbeReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                               "test: state of no game", [] { ++g_OutsideResets; });

TEST(StaticObjectCleaner, ResetsTheGamesScopeThenLetsTheGameManagerGo) {
    std::vector<std::string> trace;
    g_CleanTrace = &trace;
    auto gameHook = StaticObjectCleaner::SetClearGameManagerHook([&] { trace.push_back("game manager"); });
    // Baselines, because both counts last for the whole process.
    const int outside = g_OutsideResets, times = StaticObjectCleaner::TimesCleaned();
    StaticObjectCleaner::Clean();
    EXPECT_EQ(trace, (std::vector<std::string>{"statics", "game manager"}));
    EXPECT_EQ(g_OutsideResets, outside) << "state outside the game's scope is left alone";
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), times + 1);
    StaticObjectCleaner::SetClearGameManagerHook({});
    // The trace is a local, so neither this pointer nor the hook that captures it may outlive the
    // test.
    g_CleanTrace = nullptr;
    StaticObjectCleaner::Clean(); // without a hook: nothing more
    StaticObjectCleaner::SetClearGameManagerHook(std::move(gameHook));
}

} // namespace
} // namespace Gruvio
