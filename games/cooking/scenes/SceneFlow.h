// The kitchen's scenes and the way between them. Every scene is entered through the scene
// navigator, addressed by its scoped path (name + ".scene") in the game's scene map:
//   intro              the content description's main scene; moves on to character select
//   "CharacterSelect"  three plates (girl, boy, monster); home leaves the game
//   "LoadingScene"     a short fade, then the kitchen
//   "Game"             the kitchen's main scene, over which one tool scene "Tools/<tool>" shows
// Leaving the kitchen from the character view returns to character select and unloads "Game".
#pragma once

#include "games/cooking/Export.h"

#include "framework/core/Scenes/SceneReference.h"

#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brasko {

namespace SceneNames {
inline constexpr const char* Intro = "Intro";
inline constexpr const char* CharacterSelect = "CharacterSelect";
inline constexpr const char* Loading = "LoadingScene";
inline constexpr const char* Game = "Game";
inline constexpr const char* CharacterView = "Tools/CharacterView";
inline constexpr const char* CuttingBoard = "Tools/CuttingBoard";
inline constexpr const char* kSceneFolder = "Assets/Games/Brasko/Content/_Scenes_/";
inline constexpr const char* kSceneExtension = ".scene";
} // namespace SceneNames

// "Assets/Games/Brasko/Content/_Scenes_/<name>.scene", the path the engine builds it under.
GAMES_COOKING_API std::string ScenePath(std::string_view name);
// The scoped reference of one of the game's scenes; empty while the game's scope is not loaded.
GAMES_COOKING_API VumoCore::Scenes::SceneReference ScopedScene(std::string_view name);

// Asks the navigator for the scene: no transitions, no loading indicator, unused assets freed, the
// current scene unloaded when `unloadCurrent`. False (logged) when the navigator is missing or
// busy or the scene unknown; the caller decides whether to ask again.
GAMES_COOKING_API bool NavigateToGameScene(std::string_view name, bool unloadCurrent = true);

// A routine step: waits while the navigator is busy or the scene cannot be named yet, then asks
// for it. Ends without asking after `maxFrames` frames (logged), so a wait never hangs for good;
// `asked`, when given, tells which way it ended.
GAMES_COOKING_API engine::Routine NavigateWhenFree(std::string name, bool unloadCurrent, int maxFrames = 1800,
                                                   bool* asked = nullptr);

// The return from the kitchen: navigate to character select (which unloads the tool scene shown),
// wait for the navigator, then unload "Game". When the navigation could not be asked for, "Game"
// stays loaded and `gaveUp` is called (the kitchen comes back on), so the child is never left with
// no scene at all.
GAMES_COOKING_API engine::Routine ReturnToCharacterSelect(std::function<void()> gaveUp = nullptr, int maxFrames = 1800);

} // namespace Brasko
