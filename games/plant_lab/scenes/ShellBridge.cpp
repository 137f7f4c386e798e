// The plant lab's way back to the shell: the project navigator first (or, opened on its own, the
// app's first scene), then the game's clean-up, in the same step.
#include "games/plant_lab/scenes/ShellBridge.h"

#include "games/plant_lab/base/StaticObjectCleaner.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"

namespace Gruvio {

namespace {

// Set by the first way out of a visit and cleared as the next visit begins (not with the game's
// statics, which the way out itself puts back).
bool& LeftThisVisit() {
    static bool left = false;
    return left;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "plant lab shell bridge: left this visit", [] { LeftThisVisit() = false; });

void AskShellToTakeOver() {
    ++ShellBridge::timesLeft;
    if (auto nav = PipkinApp::Project::ProjectNavigator::ExistingInstance(); nav && nav->CanNavigateToProject()) {
        nav->NavigateToProject();
        return;
    }
    const std::string& home = engine::Engine::firstScene();
    if (home.empty() || !engine::SceneManager::IsRegistered(home)) {
        engine::Debug::LogWarning("No home scene to return to from the plant lab");
        return;
    }
    engine::SceneManager::LoadScene(home, engine::LoadSceneMode::Single);
}

} // namespace

void ShellBridge::BeginVisit() { LeftThisVisit() = false; }

bool ShellBridge::LeaveGame() {
    if (LeftThisVisit()) return false;
    LeftThisVisit() = true;
    AskShellToTakeOver();
    // The navigator unloads the lab over the frames that follow; its statics go now.
    StaticObjectCleaner::Clean();
    return true;
}

} // namespace Gruvio
