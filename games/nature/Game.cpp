// The nature sandbox's front door: what the game registers, in the order it does so.
#include "games/nature/Game.h"

#include "games/nature/base/RegisterBase.h"

void RegisterGamesNature() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Feldra::RegisterBase();
}
