// The kitchen's scenes, built in code and registered under their asset paths (SceneFlow.h names
// them). Until the art lands the characters, the board and the kitchen are simple shapes:
//   Intro                 a warm backdrop and the intro's controller
//   CharacterSelect       camera rig, touch manager, sound player and selection bank, music, the
//                         hardware keys, the white fade, three plates "Plate_Girl", "Plate_Boy",
//                         "Plate_Monster", the hidden play and home buttons and the round home
//                         button "HomeButton" in the top left corner
//   LoadingScene          the fade from white and the loader
//   Game                  the game controller, tool loader, touch manager, sound player and game
//                         bank, music, hardware keys, the interface camera "GUI/GUICamera" with the
//                         white-covered fade and the back button "BackButton" (top left)
//   Tools/CuttingBoard    the board on the counter under the tool's own kitchen camera
//   Tools/CharacterView   the chosen character at the table under its own kitchen camera
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

// Registers the scenes' component types and the six scenes.
GAMES_COOKING_API void RegisterCookingScenes();

} // namespace Brasko
