// ShellBridge: where the kitchen meets the app that hosts it. Leaving asks the project navigator
// for the home menu (opened on its own, the app's first scene is loaded instead) and puts the
// game's statics back in the same step; quitting asks the app to end.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/QualitySettings.h"

namespace Brasko {

struct GAMES_COOKING_API ShellBridge {
    // Once per visit: the shell takes over and the game's statics are put back. False when this
    // visit was left already (a home tap and the back key in one frame).
    static bool LeaveGame();
    // A new visit has begun (the intro is built): the game may be left again.
    static void BeginVisit();
    // Hands the game's layer map the shell's layer operations and the content description.
    static void InstallLayerMap();
    // Ends the app at the end of the frame.
    static void QuitApp();
    // The skinning quality the app had before the kitchen opened, put back once it has closed.
    static inline engine::SkinWeights _PreviousSkinWeight = engine::SkinWeights::FourBones;
    // How often the game left or quit in this process (tests read them).
    static inline int timesLeft = 0;
    static inline int timesQuit = 0;
};

} // namespace Brasko
