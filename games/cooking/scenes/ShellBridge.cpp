// The kitchen's way back to the shell (hosting/project/GameExit.h), then its clean-up.
#include "games/cooking/scenes/ShellBridge.h"

#include "games/cooking/base/Statics.h"

#include "games/kit/LogHandler.h"

#include "hosting/project/GameExit.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("cooking kitchen");
    return *exit;
}

const bool kLeaveReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                   "cooking kitchen shell bridge: left this visit", [] { Exit().BeginVisit(); });

} // namespace

void ShellBridge::BeginVisit() { Exit().BeginVisit(); }

bool ShellBridge::LeaveGame() {
    return Exit().Leave([] {
        ++ShellBridge::timesLeft;
        GamesKit::LogHandler::ClearStaticData();
        ResetStatics();
    });
}

void ShellBridge::QuitApp() {
    ++timesQuit;
    engine::Debug::Log("Quitting the app from character select");
    engine::Application::Quit();
}

} // namespace Brasko
