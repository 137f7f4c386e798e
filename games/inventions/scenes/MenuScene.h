// The menu scene ("MenuScene"): its builder and registration. The scene holds its controller, the
// "GameController" the game is left through, the main camera with its two poses (the opening view
// over the island and the one facing the level grid), the interface (its own camera on layer 13,
// counting design units of a 768-unit-high screen), the grid with its pool of pages and tiles, the
// back and play buttons and the screen fade.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Tinkra::Scripts::GUI::MenuScene {

// The design height the interface counts in.
inline constexpr float kDesignHeight = 768.0f;
// The scene's asset path: "Assets/Games/Tinkra/Content/_Scenes_/MenuScene.scene".
GAMES_INVENTIONS_API std::string MenuScenePath();

// Builds the scene's objects under the active scene and returns its root ("MenuScene").
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildMenuScene();

// Registers the scene's builder (in place of the scene flow's stand-in menu) and the messages its
// components answer.
GAMES_INVENTIONS_API void RegisterMenuScene();

} // namespace Tinkra::Scripts::GUI::MenuScene
