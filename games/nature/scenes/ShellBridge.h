// ShellBridge: where the nature sandbox meets the app that hosts it. Hosted (entered from the
// home menu's tile) the project navigator leaves the content and shows the menu; opened on its
// own (by scene name) leaving loads the scene the app started with.
#pragma once

#include "games/nature/Export.h"

namespace Feldra {

struct GAMES_NATURE_API ShellBridge {
    // The game's one way out: once per visit it asks the shell to take over and, in the same
    // step right after asking, clears the game's statics (GameController::UnloadStaticObjects and
    // every reset of the game's scope). Answers whether this call left; a second request in the
    // same visit (a home tap and the back key in one frame) does nothing.
    static bool LeaveGame();
    // A new visit has begun (the loader is built): the game may be left again.
    static void BeginVisit();
    // How many times the game asked the shell to take over in this process (tests read it).
    static inline int timesLeft = 0;
};

} // namespace Feldra
