// The plant lab's way back to the shell (hosting/project/GameExit.h: the navigator, or the app's
// first scene), then the game's clean-up, in the same step.
#include "games/plant_lab/scenes/ShellBridge.h"

#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/character/CharacterPlant.h"

#include "hosting/project/GameExit.h"

#include "engine/io/ProcessState.h"

namespace Gruvio {

namespace {

// Left by the first way out of a visit, open again as the next visit begins (not with the game's
// statics, which the way out itself puts back).
PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("plant lab");
    return *exit;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "plant lab shell bridge: left this visit", [] { Exit().BeginVisit(); });

} // namespace

void ShellBridge::BeginVisit() {
    Exit().BeginVisit();
    // Come in from the shell, the first plant the child meets greets (as a title scene would
    // have it).
    CharacterPlant::sayHelloOnSceneLoad = true;
}

bool ShellBridge::LeaveGame() {
    return Exit().Leave([] {
        ++ShellBridge::timesLeft;
        // The navigator unloads the lab over the frames that follow; its statics go now.
        StaticObjectCleaner::Clean();
    });
}

} // namespace Gruvio
