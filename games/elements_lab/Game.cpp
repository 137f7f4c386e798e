// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;
}
