// The nature sandbox's front door: what the game registers, in the order it does so.
#include "games/nature/Game.h"

#include "games/nature/tools/NatureTools.h"

void RegisterGamesNature() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The tool controller, the tools and the plain lens, found by name in the scenes.
    Feldra::Runtime::Nature::RegisterNatureTools();
}
