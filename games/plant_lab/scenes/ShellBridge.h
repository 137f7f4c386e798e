// ShellBridge: where the plant lab meets the app that hosts it. Hosted (entered from the home
// menu's tile) leaving asks the project navigator for the home menu; opened on its own (by scene
// name) leaving loads the scene the app started with. Either way the game's class-wide state is
// put back in the same step (StaticObjectCleaner::Clean), before the navigator unloads the lab.
// The game's content description ("Gruvio.ContentInfo") sets the game's texts up, turns the
// device upright and skins with four bones a vertex once the shell has loaded the game, and puts
// all three back once the shell has unloaded it.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/QualitySettings.h"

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
    // The skin-weights setting from before the game was entered.
    static inline engine::SkinWeights _PreviousSkinWeight = engine::SkinWeights::TwoBones;
    // Whether entering turns the screen upright (and leaving turns it back): the game's scenes are
    // laid out for a tall screen. A test may turn it off to see the screen left as it was.
    static inline bool turnsUpright = true;
    // Entered: the texts' tables read and the language chosen, portrait (when turnsUpright),
    // four-bone skinning.
    static void OnDidActivateContent();
    // Left and unloaded: the tables dropped, the screen's orientation and the skinning put back.
    static void OnDidDeactivateContent();
    // Hands both to the game's content description.
    static void InstallContentHooks();
    // How many times the game asked the shell to take over in this process (tests read it).
    static inline int timesLeft = 0;
};

} // namespace Gruvio
