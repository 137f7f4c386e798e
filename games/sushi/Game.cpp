// The sushi restaurant's front door: what the game registers, in the order it does so.
#include "games/sushi/Game.h"

void RegisterGamesSushi() {
    static bool registered = false;
    if (registered) return;
    registered = true;
}
