// The front door of the shared kit's scene helpers (games_kit_scene): RegisterGamesKitScene() adds
// what the library brings to the program's registries. The app (app/main/RegisterLibraries.cpp) and
// every test, benchmark and tool that links the library call it once, after the front doors below
// it.
#pragma once

#include "games/kit/scene/Export.h"

// Registers the library's parts; a second call does nothing.
GAMES_KIT_SCENE_API void RegisterGamesKitScene();
