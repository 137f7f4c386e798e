// Stand-ins that keep the workshop's scene flow playable while its grid, its world and its
// back button are still to come (each part replaces its stand-in as it lands):
//   MenuStandIn       the menu scene: a tap opens a new level, the back key leaves for the shell
//   LevelLoadStandIn  the main scene: the level counts as loaded half a second after the start
//   BackStandIn       the main scene's "QuitButton": the back key returns to the menu scene, once
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API MenuStandIn : public engine::Component {
public:
    // Opens the level at `path` (empty: a new level) in the main scene; false when a navigation is
    // already under way or one was started from this menu.
    bool OpenLevel(const std::string& path);
    void Update() override;

private:
    bool m_Leaving = false;
};

class GAMES_INVENTIONS_API LevelLoadStandIn : public engine::Component {
public:
    void Start() override { StartCoroutine(Load()); }

private:
    engine::Routine Load();
};

class GAMES_INVENTIONS_API BackStandIn : public engine::Component {
public:
    bool Back();
    void Update() override;

private:
    bool m_DidClickBack = false;
};

} // namespace Tinkra::Scripts
