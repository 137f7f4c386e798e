// The nature sandbox's front door: what the game registers, in the order it does so.
#include "games/nature/Game.h"

#include "games/nature/world/Moon.h"
#include "games/nature/world/PlainSky.h"

void RegisterGamesNature() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The sky's shaders: the moon's cut-off and the stand-in sky's blend of two sky textures.
    Feldra::Moon::RegisterShader();
    Feldra::PlainSky::RegisterShader();
}
