// The nature sandbox's front door: what the game registers, in the order it does so.
#include "games/nature/Game.h"

#include "games/nature/world/WorldMaterials.h"

void RegisterGamesNature() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The world's ground, water and tree shaders, so that the loader's warm-up finds them.
    Feldra::Runtime::Nature::RegisterWorldShaders();
}
