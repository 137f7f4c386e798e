// The game's exit reset: its scope's resets, run in the order engine/io/ProcessState.h gives.
#include "games/nature/base/GameController.h"

#include "games/nature/base/Statics.h"

namespace Feldra {

void GameController::UnloadStaticObjects() { ResetStatics(); }

} // namespace Feldra
