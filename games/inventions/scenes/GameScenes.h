// The workshop's scenes, built in code and registered under their asset paths, so that the shell
// opens the intro by the content description's main scene and the game moves between "MenuScene"
// and "MainScene" through the scene navigator:
//   intro       its controller moves on to the menu scene once it has come in
//   MenuScene   the grid of saved levels ("GameController" leaves the game from here)
//   MainScene   one level on the island: the world, the characters, the controls and the camera
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/base/SceneNames.h"

#include "framework/core/Scenes/SceneReference.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Tinkra {

// What the scenes' parts add to a scene once its fixed objects stand (the scene's root handed
// in); tests put stand-ins here. Put back with the game's statics.
struct SceneContents {
    // In place of the main scene's assembly (its fixed objects stand).
    std::function<void(engine::GameObject* root)> main;
};
GAMES_INVENTIONS_API SceneContents& sceneContents();

// "Assets/Games/Tinkra/Content/_Scenes_/<name>.scene", in the game's scene bundle.
GAMES_INVENTIONS_API std::string ScenePath(std::string_view name);

// The scoped scene reference of one of the game's scenes (empty when the game's scope is not loaded).
GAMES_INVENTIONS_API VumoCore::Scenes::SceneReference ScopedScene(std::string_view name);

// Moves between the menu and the main scene: no transitions, no indicator, the current scene
// unloaded and unused assets freed. False when the navigator is missing or busy, or the scene unknown.
GAMES_INVENTIONS_API bool NavigateToGameScene(std::string_view name);

// Registers the intro's and the main scene's builders (again after a test forgot the
// registrations); the menu scene registers its own (MenuScene.h).
GAMES_INVENTIONS_API void RegisterInventionsScenes();

} // namespace Tinkra
