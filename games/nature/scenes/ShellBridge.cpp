// The nature sandbox's way back to the shell: the project navigator first (or, opened on its own,
// the app's first scene), then the game's own clean-up.
#include "games/nature/scenes/ShellBridge.h"

#include "games/nature/base/GameController.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"

namespace Feldra {

namespace {

// Set by the first way out of a visit and cleared as the next visit begins (not with the game's
// statics, which the way out itself puts back).
bool& LeftThisVisit() {
    static bool left = false;
    return left;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "nature shell bridge: left this visit", [] { LeftThisVisit() = false; });

void AskShellToTakeOver() {
    ++ShellBridge::timesLeft;
    if (auto nav = PipkinApp::Project::ProjectNavigator::ExistingInstance(); nav && nav->CanNavigateToProject()) {
        nav->NavigateToProject();
        return;
    }
    const std::string& home = engine::Engine::firstScene();
    if (home.empty() || !engine::SceneManager::IsRegistered(home)) {
        engine::Debug::LogWarning("No home scene to return to from the nature sandbox");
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
    // What outlives the scene goes now; the terrain library's map goes with the world root.
    GameController::UnloadStaticObjects();
    return true;
}

} // namespace Feldra
