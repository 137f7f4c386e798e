// The inventions workshop's front door: what the game registers, in the order it does so.
#include "games/inventions/Game.h"

#include "games/inventions/scenes/GameScenes.h"

void RegisterGamesInventions() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The scenes (the intro, "MenuScene" and "MainScene"), so that the shell opens the intro by
    // the content description's main scene.
    Tinkra::RegisterInventionsScenes();
}
