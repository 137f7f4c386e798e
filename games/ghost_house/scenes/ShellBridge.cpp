/*
 * Leaves the game by the first way that works, the host's project navigator or else the app's
 * first scene, and hands the game the host's layer functions.
 */
#include "games/ghost_house/scenes/ShellBridge.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/TagManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace Wispen {

// The count goes up on each call, even when neither way out is available and the game stays open
// with a warning.
void ShellBridge::NavigateToProject() {
    ++timesLeft;
    // Hosted: the project navigator leaves the content and returns to the home menu.
    if (auto nav = PipkinApp::Project::ProjectNavigator::ExistingInstance(); nav && nav->CanNavigateToProject()) {
        nav->NavigateToProject();
        return;
    }
    const std::string& home = engine::Engine::firstScene();
    if (home.empty() || !engine::SceneManager::IsRegistered(home)) {
        engine::Debug::LogWarning("No home scene to return to from the ghost house");
        return;
    }
    engine::SceneManager::LoadScene(home, engine::LoadSceneMode::Single);
}

LayerMask::Shell ShellBridge::LayerNames() {
    using ShellMask = PipkinApp::Content::LayerMask;
    LayerMask::Shell shell;
    // The content description is loaded when the map is asked for, not when LayerNames runs. If it
    // or its tag manager is null, the result is an empty set of names.
    shell.map = [] {
        auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Wispen/ContentInfo");
        return info && info->m_TagManager ? info->m_TagManager->layers : LayerMask::Names();
    };
    shell.getMask = &ShellMask::GetMask;
    shell.layerToName = &ShellMask::LayerToName;
    shell.nameToLayer = &ShellMask::NameToLayer;
    return shell;
}

} // namespace Wispen
