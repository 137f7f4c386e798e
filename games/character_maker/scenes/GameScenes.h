// The character maker's five scenes, built in code and registered by path under the game's scene
// folder (base/SceneFlow.h gives the names).
#pragma once

#include "games/character_maker/Export.h"

#include <string_view>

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

// The editor's box ("root_box" with "box", the dish "cylinder"), the white fade "WhitePlane", the
// pattern changer and notch positioner on `ui`, the buttons "Button_Clear" and "Button_Pattern",
// the fitting to the screen's shape and the controller's box hooks. Made before `ui` wakes.
GAMES_CHARACTER_MAKER_API void BuildBoxParts(const engine::Ref<engine::GameObject>& root,
                                             const engine::Ref<engine::GameObject>& ui,
                                             const engine::Ref<engine::GameObject>& character);

// The editor's menus under its interface root `ui` (whose controller is on it): the zoomed views'
// tabs, the colour, sticker and face-part strips, the two stickers "Stamp1" and "Stamp2" under
// `root`, and the controller's hooks for stickers and face parts. Made before `ui` wakes.
GAMES_CHARACTER_MAKER_API void BuildEditorMenus(const engine::Ref<engine::GameObject>& root,
                                                const engine::Ref<engine::GameObject>& ui);
// The editor's animation director and drag rotation (DirectorParts.cpp): "PitchEffectAudioSource",
// the drag rotation on the main camera, the director's and the rotation's sounds, and the answers
// to what the controller on `ui`, the brushes, stickers and face parts under `root` ask of them.
// Made after the menus, before `ui` wakes.
GAMES_CHARACTER_MAKER_API void PlaceDirectorParts(const engine::Ref<engine::GameObject>& root,
                                                  const engine::Ref<engine::GameObject>& ui);
// The photo's button "Button_Photo" in the bottom bar and its frame "Photo" (hidden), wired to the
// controller on `ui` and to "ScreenShotCamera". Made before `ui` wakes.
GAMES_CHARACTER_MAKER_API void BuildPhotoParts(const engine::Ref<engine::GameObject>& root,
                                               const engine::Ref<engine::GameObject>& ui);
// Registers the operations the menus' strips and colours answer by name.
GAMES_CHARACTER_MAKER_API void RegisterEditorMenus();
// What a load of the editor's sounds filled: the clips it loaded, and the sounds it had to leave
// out (each logged once).
struct EditorSoundsFilled {
    int clips = 0;
    int missing = 0;
};

// The director's face voices and the drag rotation's creaks from the text of a list such as
// Manifests/DirectorSounds.json (the director on `character`, the drag rotation on `camera`, either
// may be missing), every sound decoded before it returns; what the content lacks or the list names
// wrongly is logged and left out, a damaged list fills nothing.
GAMES_CHARACTER_MAKER_API EditorSoundsFilled LoadDirectorSounds(const engine::Ref<engine::GameObject>& character,
                                                                const engine::Ref<engine::GameObject>& camera,
                                                                std::string_view manifestText);
// Fills the editor scene's sounds from the game's content, as its list Manifests/Sounds.json
// gives them: the clip of the looping source on "Music", which only the controller starts (as it
// wakes, or here when it has woken before the clip came) when "dolbo_music_enabled" allows (1 or
// absent); the interface clips of the UserInteraction on `ui`; and the takes of the 55 sound lists
// of the Animation3D on `character`, which its rows share. Called while the editor scene is built,
// once the character's catalogue is on it. The sounds are decoded over the frames that follow, a
// few milliseconds of each (the music first), so that the editor's first frame does not wait for
// them; the loads end with the scene. A sound the content lacks is logged once and left out (that
// list shorter, that clip empty, so silent); without the list at all the editor stays silent and
// the answer is false. Either object may be null.
GAMES_CHARACTER_MAKER_API bool LoadEditorSounds(const engine::Ref<engine::GameObject>& ui,
                                                const engine::Ref<engine::GameObject>& character);
// The same from the text of such a list, every sound decoded before it returns; a damaged list is
// logged and fills nothing.
GAMES_CHARACTER_MAKER_API EditorSoundsFilled LoadEditorSounds(const engine::Ref<engine::GameObject>& ui,
                                                              const engine::Ref<engine::GameObject>& character,
                                                              std::string_view manifestText);

} // namespace Dolbo
