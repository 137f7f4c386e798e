// The start menu's scene ("Dolbo_MenuScene"), built in code:
//   "Main Camera"    the menu's controller MenuScene with the camera's idle "cameraStartIdle",
//                    the start characters' table and the animation catalogue
//   "Background"     sky and hills, kept at their offset from the camera while it pans
//   "Showcase"       LoadCharacter_StartMenu, the floor and the three rigs "friends_rig_low_1".."_3"
//                    (GEO/LOW/<part>_LOW, the head joint, a head collider, AnimControl and
//                    AnimateCharacterStartMenu), stood up from the low rig the home menu's
//                    preview also plays ("Models/friends_rig_low.mesh" of the game's models)
//   "Camera"/"UI"    the sprite interface over the start-menu atlas: "GUI" (guiAnim) with
//                    "PlayButton" (its art playButtonAnim), "AndroidSettingsButton" (the music),
//                    "ForParentsButton" (the parents' corner, behind the shell's grown-up gate) and
//                    the hidden button "ShowcaseButton"; the white plane "WhitePlane" (FadeIn)
//                    over all of it
//   "Music"          the menu's music
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/GameObject.h"

namespace Dolbo {

// Builds the start menu's scene: its root "Dolbo_MenuScene" (answered) and everything above.
GAMES_CHARACTER_MAKER_API engine::Ref<engine::GameObject> BuildStartMenu();

// The interface's length of the play button's idle and of the interface's intro, and the scene's
// pan, in seconds (tests read them).
inline constexpr float kStartMenuPanOutTime = 5.0f;

} // namespace Dolbo
