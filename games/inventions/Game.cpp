// The inventions workshop's front door: what the game registers, in the order it does so.
#include "games/inventions/Game.h"

#include "games/inventions/voxels/World.h"

void RegisterGamesInventions() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The voxel world's components, found by name in the scenes, and its shader.
    Tinkra::Scripts::Voxels::RegisterVoxels();
}
