// ShellBridge: the game's one call into the app that hosts it: going back to where the child
// came from. Hosted (entered from the home menu's tile) the project navigator leaves the content
// and shows the menu; opened on its own (by scene name) leaving loads the scene the app started
// with.
#pragma once

#include "games/ghost_house/Export.h"

namespace Wispen {

struct GAMES_GHOST_HOUSE_API ShellBridge {
    // Leaves the game for the app's home scene.
    static void NavigateToProject();
    // How many times the game was left in this process (tests and the developer overlay read it).
    static inline int timesLeft = 0;
};

} // namespace Wispen
