// ShellBridge: where the elements lab meets the app that hosts it. Hosted (entered from the home
// menu's tile) leaving asks the project navigator for the home menu; opened on its own (by scene
// name) leaving loads the scene the app started with. Either way the game's clean-up runs in the
// same step (LabController::DestroyDDOLObjects, then LabController::CleanStaticObjects), before
// the navigator unloads the lab.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Zintra {

struct GAMES_ELEMENTS_LAB_API ShellBridge {
    // The game's one way out: once per visit it asks the shell to take over and, right after
    // asking, runs the clean-up. Answers whether this call left; a second request in the same
    // visit (a home tap and the back key in one frame) does nothing.
    static bool LeaveGame();
    // A new visit has begun (the lab scene is built): the game may be left again.
    static void BeginVisit();
    // The buffer scenes' director on `host` (the hosting's SceneDirector): it loads the scene the
    // scene switch set as its target, once the navigator is free.
    static void AddSceneDirector(const engine::Ref<engine::GameObject>& host);
    // Points the scene switch's target at the hosting's director (the game's registration).
    static void InstallSceneDirector();
    // The content description's hooks (Zintra::ContentInfo): entering switches into portrait and
    // keeps, then raises, the skin weights (four bones) and the quality level (index 5); leaving
    // switches back and restores both. The game's registration installs them.
    static void InstallContentHooks();
    static void OnWillActivateContent();
    static void OnDidDeactivateContent();
    // What entering kept, for leaving to restore.
    static int _PreviousSkinWeight;
    static int _PreviousQualityIndex;
    static constexpr int kQualityIndex = 5;
    // How many times the game asked the shell to take over in this process (tests read it).
    static inline int timesLeft = 0;
};

} // namespace Zintra
