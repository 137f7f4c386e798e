// The workshop's carried state: one object per process, put back with the game's statics.
#include "games/inventions/base/GameState.h"

#include "games/inventions/base/Statics.h"

#include "engine/io/ProcessState.h"

#include <memory>

namespace Tinkra::Scripts::Map {

namespace {

std::unique_ptr<GameState>& CarriedState() {
    static std::unique_ptr<GameState> state;
    return state;
}

const bool kGameStateReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "game state: the chosen level and page", [] { CarriedState().reset(); });

} // namespace

GameState& GameState::Instance() {
    auto& state = CarriedState();
    if (!state) state = std::make_unique<GameState>();
    return *state;
}

void GameState::DestroyGameState() { CarriedState().reset(); }

} // namespace Tinkra::Scripts::Map
