// StaticObjectCleaner: puts the plant lab's class-wide state back when the player leaves the game,
// since the process keeps running between games. Clean() runs every reset registered under the
// game's statics scope (Statics.h: each group of class-wide state registers its own, next to it),
// then lets the game manager go through the hook the game floor fills. The next visit then starts
// from fresh state, and its new game manager reads the save file again.
#pragma once

#include "games/plant_lab/Export.h"

#include <functional>

namespace Gruvio {

class GAMES_PLANT_LAB_API StaticObjectCleaner {
public:
    static void Clean();
    // Destroys the game manager (the game floor's, installed when the game registers; not put
    // back between visits). Clean() calls it last.
    // Gives back the hook it replaces (a test that puts its own in puts the game's back).
    static std::function<void()> SetClearGameManagerHook(std::function<void()> hook);
    // How many times Clean() ran in this process (the scenes' tests read it).
    static int TimesCleaned();
};

} // namespace Gruvio
