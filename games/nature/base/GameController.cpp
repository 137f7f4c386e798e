// The game's exit reset: the shared log hook's flags first (they belong to the games' kit, which
// every game uses), then every reset of the game's scope, in the order engine/io/ProcessState.h
// gives.
#include "games/nature/base/GameController.h"

#include "games/nature/base/Statics.h"

#include "games/kit/scene/LogHandler.h"

namespace Feldra {

void GameController::UnloadStaticObjects() {
    GamesKit::LogHandler::ClearStaticData();
    ResetStatics();
}

} // namespace Feldra
