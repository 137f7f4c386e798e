// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

#include "games/elements_lab/kit/ZintraShaders.h"

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The creature's, the gas clouds', the effects' and the debug lines' shaders.
    Zintra::RegisterZintraShaders();
}
