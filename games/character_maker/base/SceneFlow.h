// The game's scenes by name, and the editor's one way out. Every scene after the intro is reached
// by a single-scene load, so exactly one of them is loaded at a time.
//
// Both exits of the editor (home and back) end in LeaveEditor: the bridge to the shell (scenes/)
// fills the hook with "set the intro's exit flag and load the intro", where the game's statics are
// reset and the shell takes over. Without a hook (the editor on its own in a test) it only logs.
#pragma once

#include "games/character_maker/Export.h"

#include <functional>
#include <string>
#include <string_view>

namespace Dolbo {

namespace SceneNames {
inline constexpr const char* IntroScene = "Dolbo_IntroScene";
inline constexpr const char* MenuScene = "Dolbo_MenuScene";
inline constexpr const char* EmptySceneBeforeLoader = "Dolbo_EmptySceneBeforeLoader";
inline constexpr const char* LoadingScene = "Dolbo_LoadingScene";
inline constexpr const char* EditCharacter = "Dolbo_EditCharacter_Zelvie";
// Where the scenes are registered: the game's scene bundle folder.
inline constexpr const char* kSceneFolder = "Assets/Games/Dolbo/Content/_Scenes_/";
inline constexpr const char* kSceneExtension = ".scene";
} // namespace SceneNames

// The registered path of a scene ("Dolbo_MenuScene" -> ".../_Scenes_/Dolbo_MenuScene.scene").
GAMES_CHARACTER_MAKER_API std::string ScenePath(std::string_view name);

// What LeaveEditor runs; the scenes install it when they build the editor.
GAMES_CHARACTER_MAKER_API std::function<void()>& LeaveEditorHook();
// The editor's exit to the shell (through the intro scene).
GAMES_CHARACTER_MAKER_API void LeaveEditor();

} // namespace Dolbo
