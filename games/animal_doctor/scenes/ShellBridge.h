// ShellBridge: where the animal doctor meets the app that hosts it. Its content description
// ("Pawlo.ContentInfo") turns the device to portrait and raises the skin weights to four bones when
// the game is entered, and puts both back and tears the game down when the shell has unloaded it.
// Leaving asks the project navigator to go home (a second ask while it is busy does nothing);
// opened on its own (no navigator) the game cleans up and loads the app's first scene, once a visit.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/QualitySettings.h"

namespace Pawlo {

struct GAMES_ANIMAL_DOCTOR_API ShellBridge {
    // The skin-weights setting from before the game was entered.
    static inline engine::SkinWeights _PreviousSkinWeight = engine::SkinWeights::FourBones;
    // Entering: portrait, four-bone skinning (the content description's hook before the bundles load).
    static void OnWillActivateContent();
    // Leaving, after the shell unloaded the game: orientation back, the game torn down, skinning back.
    static void OnDidDeactivateContent();
    // Hands both to the game's content description.
    static void InstallContentHooks();
    // The game's way home; answers whether it is being left now.
    static bool LeaveGame();
    // A new visit has begun (the intro is built): a game opened on its own may be left again.
    static void BeginVisit();
    // How many times the game asked to be left, and how many of those were taken (tests read them).
    static inline int timesAsked = 0, timesLeft = 0;
};

} // namespace Pawlo
