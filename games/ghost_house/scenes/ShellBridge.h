// ShellBridge: where the game meets the app that hosts it: going back to where the child came
// from, and the game's layer names. Hosted (entered from the home menu's tile) the project
// navigator leaves the content and shows the menu; opened on its own (by scene name) leaving
// loads the scene the app started with. The layer names are those of the game's content
// description ("Wispen/ContentInfo"), looked up by the shell's layer-name map.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/LayerMask.h"

namespace Wispen {

struct GAMES_GHOST_HOUSE_API ShellBridge {
    // Leaves the game for the app's home scene.
    static void NavigateToProject();
    // How many times the game was left in this process (tests and the developer overlay read it).
    static inline int timesLeft = 0;
    // The shell's side of the game's LayerMask (the scenes hand it in). Without the content
    // description the game has no names: every name is unknown.
    static LayerMask::Shell LayerNames();
};

} // namespace Wispen
