// The nature sandbox's way back to the shell (hosting/project/GameExit.h: the navigator, or the
// app's first scene), then the game's own clean-up.
#include "games/nature/scenes/ShellBridge.h"

#include "games/nature/base/GameController.h"

#include "hosting/project/GameExit.h"

#include "engine/io/ProcessState.h"

namespace Feldra {

namespace {

// Left by the first way out of a visit, open again as the next visit begins (not with the game's
// statics, which the way out itself puts back).
PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("nature sandbox");
    return *exit;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "nature shell bridge: left this visit", [] { Exit().BeginVisit(); });

} // namespace

void ShellBridge::BeginVisit() { Exit().BeginVisit(); }

bool ShellBridge::LeaveGame() {
    return Exit().Leave([] {
        ++ShellBridge::timesLeft;
        // What outlives the scene goes now; the terrain library's map goes with the world root.
        GameController::UnloadStaticObjects();
    });
}

} // namespace Feldra
