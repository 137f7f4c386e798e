// The editor's game-wide state and its reset under the game's scope.
#include "games/character_maker/base/Game.h"

#include "games/character_maker/base/Statics.h"

#include "games/kit/tween/Tween.h"

#include "engine/io/ProcessState.h"

namespace Dolbo {

GameState Game::gameState = GameState::EditCharacter;
MenuState Game::menuState = MenuState::Paint;
std::string Game::editedBodyPart;

namespace {
const bool kGameStateReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "base: the editor's state",
                                   [] { Game::CleanStaticVariables(); });
} // namespace

void Game::CleanStaticVariables() {
    gameState = GameState::EditCharacter;
    menuState = MenuState::Paint;
    editedBodyPart.clear();
}

void Game::Start() {
    // Every running tween killed without its call, the engine's stores freed.
    GamesKit::Tweens::Clear(true);
}

} // namespace Dolbo
