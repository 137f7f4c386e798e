// The flow's stand-ins: the smallest behaviour that moves between the scenes as the real parts will.
#include "games/inventions/scenes/StandIns.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/ShellBridge.h"

#include "engine/core/Routine.h"
#include "engine/input/Input.h"

namespace Tinkra::Scripts {

// Moves between the menu and main scenes behind one-way latches, which are set only once a
// navigation was accepted, so a refused one can be tried again. The chosen level travels in
// GameState's levelToLoad, written before the navigation starts.
bool MenuStandIn::OpenLevel(const std::string& path) {
    if (m_Leaving) return false;
    Map::GameState::Instance().levelToLoad = path;
    if (!NavigateToGameScene(SceneNames::Main)) return false;
    m_Leaving = true;
    return true;
}

void MenuStandIn::Update() {
    if (m_Leaving) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // The return below keeps a tap in the same frame from also opening a level.
        m_Leaving = ShellBridge::LeaveGame();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) OpenLevel({});
}

engine::Routine LevelLoadStandIn::Load() {
    co_await engine::WaitForSeconds(0.5f);
    // The level start is looked up after the wait, and a scene without one is passed over.
    if (auto* start = LevelStart::Find()) start->levelLoaded = true;
}

bool BackStandIn::Back() {
    if (m_DidClickBack) return false;
    if (!NavigateToGameScene(SceneNames::Menu)) return false;
    m_DidClickBack = true;
    return true;
}

void BackStandIn::Update() {
    if (!m_DidClickBack && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

} // namespace Tinkra::Scripts
