// The restaurant's way back to the shell (hosting/project/GameExit.h), with the navigator's
// consent asked first.
#include "games/sushi/scenes/ShellBridge.h"

#include "games/sushi/base/Statics.h"

#include "hosting/project/GameExit.h"
#include "hosting/project/ProjectNavigator.h"

#include "engine/io/ProcessState.h"

namespace Maroki {

namespace {

PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("sushi restaurant");
    return *exit;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "sushi shell bridge: left this visit", [] { ShellBridge::BeginVisit(); });

} // namespace

void ShellBridge::BeginVisit() {
    s_left = false;
    Exit().BeginVisit();
}

bool ShellBridge::CanLeave() {
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    return !navigator || navigator->CanNavigateToProject();
}

bool ShellBridge::LeaveGame() {
    if (!CanLeave()) return false;
    return Exit().Leave([] {
        ++ShellBridge::timesLeft;
        s_left = true;
        ResetStatics();
    });
}

} // namespace Maroki
