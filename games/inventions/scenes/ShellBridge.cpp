// The workshop's way back to the shell: its own clean-up first, then the project navigator (or,
// opened on its own, the app's first scene).
#include "games/inventions/scenes/ShellBridge.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/scenes/GameController.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"

namespace Tinkra {

namespace {

// Set by the first way out of a visit and cleared as the next visit begins (not with the game's
// statics, which the way out itself puts back).
bool& LeftThisVisit() {
    static bool left = false;
    return left;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "inventions shell bridge: left this visit", [] { LeftThisVisit() = false; });

} // namespace

void ShellBridge::BeginVisit() { LeftThisVisit() = false; }

bool ShellBridge::LeaveGame() {
    if (LeftThisVisit()) return false;
    LeftThisVisit() = true;
    // A paused listener (the menu pauses it while its grid fades) would keep the shell silent.
    engine::AudioListener::SetPause(false);
    Scripts::GameController::DestroyStaticObjects();
    ResetStatics();
    NavigateToProject();
    return true;
}

void ShellBridge::NavigateToProject() {
    ++timesLeft;
    if (auto nav = PipkinApp::Project::ProjectNavigator::ExistingInstance(); nav && nav->CanNavigateToProject()) {
        nav->NavigateToProject();
        return;
    }
    const std::string& home = engine::Engine::firstScene();
    if (home.empty() || !engine::SceneManager::IsRegistered(home)) {
        engine::Debug::LogWarning("No home scene to return to from the inventions workshop");
        return;
    }
    engine::SceneManager::LoadScene(home, engine::LoadSceneMode::Single);
}

} // namespace Tinkra
