// The way home from a game: the navigator, or the app's first scene, then the game's clean-up.
#include "hosting/project/GameExit.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace PipkinApp::Project {

namespace {

void AskShellToTakeOver(const std::string& gameName) {
    if (auto nav = ProjectNavigator::ExistingInstance(); nav && nav->CanNavigateToProject()) {
        nav->NavigateToProject();
        return;
    }
    const std::string& home = engine::Engine::firstScene();
    if (home.empty() || !engine::SceneManager::IsRegistered(home)) {
        engine::Debug::LogWarning("No home scene to return to from the " + gameName);
        return;
    }
    engine::SceneManager::LoadScene(home, engine::LoadSceneMode::Single);
}

} // namespace

bool GameExit::Leave(const std::function<void()>& cleanUp) {
    if (m_Left) return false;
    m_Left = true;
    AskShellToTakeOver(m_GameName);
    if (cleanUp) cleanUp();
    return true;
}

} // namespace PipkinApp::Project
