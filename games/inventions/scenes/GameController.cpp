// The game's clean-up before it is left: the carried state, then the finger front.
#include "games/inventions/scenes/GameController.h"

#include "games/inventions/base/GameState.h"

namespace Tinkra::Scripts {

void GameController::DestroyStaticObjects() {
    Map::GameState::DestroyGameState();
    if (unloadFingerGestures) unloadFingerGestures();
}

} // namespace Tinkra::Scripts
