// The engine's analytics switched off at start-up (EngineAnalyticsOff.h).
#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace GamesKit::EngineAnalyticsOff {
namespace {

// Which games asked: a fact of how the program is assembled, like the types registered by name,
// so it outlives a reset.
std::vector<std::string>& Games() {
    static std::vector<std::string> games;
    return games;
}

// Whether the entry point is in the engine's list; the engine empties that list with its objects.
bool& EntryRegistered() {
    static bool registered = false;
    return registered;
}

const bool kEntryReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Objects, "games kit: engine analytics step registered",
                                   [] { EntryRegistered() = false; });

} // namespace

void Register(const std::string& game) {
    auto& games = Games();
    if (std::find(games.begin(), games.end(), game) == games.end()) games.push_back(game);
    if (EntryRegistered()) return;
    EntryRegistered() = true;
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::BeforeSceneLoad, &SwitchOff,
                                        "games: engine analytics off");
}

const std::vector<std::string>& registeredBy() { return Games(); }

void SwitchOff() { engine::Application::DisableAnalytics(); }

} // namespace GamesKit::EngineAnalyticsOff
