// ShellBridge: where the workshop meets the app that hosts it. Hosted (entered from the home
// menu's tile) the project navigator leaves the content and shows the menu; opened on its own
// (by scene name) leaving loads the scene the app started with.
#pragma once

#include "games/inventions/Export.h"

namespace Tinkra {

struct GAMES_INVENTIONS_API ShellBridge {
    // The game's one way out, from the menu scene: once per visit it unpauses the audio listener,
    // runs GameController::DestroyStaticObjects and the game's resets, and leaves for the shell.
    // Answers whether this call left (a second press in the same visit does nothing).
    static bool LeaveGame();
    // A new visit has begun (the intro scene is built): the game may be left again.
    static void BeginVisit();
    // Leaves for the app's home scene (no clean-up of the game's own).
    static void NavigateToProject();
    // How many times the game was left in this process (tests read it).
    static inline int timesLeft = 0;
};

} // namespace Tinkra
