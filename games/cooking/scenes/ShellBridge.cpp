// The kitchen's way back to the shell (hosting/project/GameExit.h), then its clean-up.
#include "games/cooking/scenes/ShellBridge.h"

#include "games/cooking/base/Statics.h"
#include "games/cooking/kit/LayerMask.h"

#include "games/kit/scene/LogHandler.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/GameExit.h"
#include "hosting/project/LayerMask.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

// Connects the kitchen to its host: leaving, quitting and the layer names. One GameExit, made on
// first use and never destroyed, keeps the state of the visit, so BeginVisit has to come before a
// game that was left can be left again.
PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("cooking kitchen");
    return *exit;
}

// Registered as the program loads, so a reset of the process state also opens a new visit.
const bool kLeaveReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                   "cooking kitchen shell bridge: left this visit", [] { Exit().BeginVisit(); });

} // namespace

void ShellBridge::BeginVisit() { Exit().BeginVisit(); }

bool ShellBridge::LeaveGame() {
    // The clean-up is handed to Leave as a callback, so it belongs to a leave that goes through,
    // and timesLeft is counted there.
    return Exit().Leave([] {
        ++ShellBridge::timesLeft;
        GamesKit::LogHandler::ClearStaticData();
        ResetStatics();
    });
}

void ShellBridge::InstallLayerMap() {
    using Shell = PipkinApp::Content::LayerMask;
    LayerMask::InstallShell({
        [] {
            // Without the content description or its tag manager the map is empty, and the other
            // three operations work on whatever map they are given.
            auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Brasko/ContentInfo");
            if (!info || !info->m_TagManager) return LayerMask::Names{};
            return info->m_TagManager->layers;
        },
        [](const LayerMask::Names& map, const std::string& name) { return Shell::NameToLayer(map, name); },
        [](const LayerMask::Names& map, int layer) { return Shell::LayerToName(map, layer); },
        [](const LayerMask::Names& map, const LayerMask::Names& names) { return Shell::GetMask(map, names); },
    });
}

void ShellBridge::QuitApp() {
    ++timesQuit;
    engine::Debug::Log("Quitting the app from character select");
    engine::Application::Quit();
}

} // namespace Brasko
