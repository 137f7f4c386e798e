// ShellBridge: where the plant lab meets the app that hosts it. Hosted (entered from the home
// menu's tile) leaving asks the project navigator for the home menu; opened on its own (by scene
// name) leaving loads the scene the app started with. Either way the game's class-wide state is
// put back in the same step (StaticObjectCleaner::Clean), before the navigator unloads the lab.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

struct GAMES_PLANT_LAB_API ShellBridge {
    // The game's one way out: once per visit it asks the shell to take over and, once the shell
    // has taken it, runs StaticObjectCleaner::Clean(). Answers whether this call left; a second
    // request in the same visit (a back tap and the back key in one frame) does nothing, and a
    // shell that refuses (busy, or not holding the game) is logged, cleans nothing and answers
    // false.
    static bool LeaveGame();
    // A new visit has begun (the lab scene is built): the game may be left again.
    static void BeginVisit();
    // The shell is still bringing a game in or taking one out (false with no shell).
    static bool ShellBusy();
    // How many times the game asked the shell to take over in this process (tests read it).
    static inline int timesLeft = 0;
};

} // namespace Gruvio
