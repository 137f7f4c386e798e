// The character maker's five scenes, built in code and registered by path under the game's scene
// folder (base/SceneFlow.h gives the names).
#pragma once

#include "games/character_maker/Export.h"

namespace engine {
class GameObject;
template <class T>
class Ref;
} // namespace engine

namespace Dolbo {

// Registers "Dolbo_IntroScene", "Dolbo_MenuScene", "Dolbo_EmptySceneBeforeLoader",
// "Dolbo_LoadingScene" and "Dolbo_EditCharacter_Zelvie" with the engine.
GAMES_CHARACTER_MAKER_API void RegisterCharacterMakerScenes();

// The editor scene's character under `parent`: "Character" with the rig "friends_rig", its six
// body parts (mesh colliders on layers 8 to 13) and their tap colliders "HeadCollider"... (tag
// "BodyColliders", layers 25 to 29). Answers the "Character" object.
GAMES_CHARACTER_MAKER_API engine::Ref<engine::GameObject> BuildCharacter(const engine::Ref<engine::GameObject>& parent);

// The editor's menus under its interface root `ui` (whose controller is on it): the zoomed views'
// tabs, the colour, sticker and face-part strips, the two stickers "Stamp1" and "Stamp2" under
// `root`, and the controller's hooks for stickers and face parts. Made before `ui` wakes.
GAMES_CHARACTER_MAKER_API void BuildEditorMenus(const engine::Ref<engine::GameObject>& root,
                                                const engine::Ref<engine::GameObject>& ui);
// Registers the operations the menus' strips and colours answer by name.
GAMES_CHARACTER_MAKER_API void RegisterEditorMenus();

} // namespace Dolbo
