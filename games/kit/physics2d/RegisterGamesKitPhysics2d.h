// The front door of the shared kit's 2-D physics (games_kit_physics2d): RegisterGamesKitPhysics2d()
// adds what the library brings to the program's registries. The app
// (app/main/RegisterLibraries.cpp) and every test, benchmark and tool that links the library call
// it once, after the front doors below it.
#pragma once

#include "games/kit/physics2d/Export.h"

// Registers the library's parts; a second call does nothing.
GAMES_KIT_PHYSICS2D_API void RegisterGamesKitPhysics2d();
