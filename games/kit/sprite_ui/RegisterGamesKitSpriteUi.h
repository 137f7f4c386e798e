// The front door of the shared kit's sprite-atlas interface toolkit (games_kit_sprite_ui):
// RegisterGamesKitSpriteUi() adds what the library brings to the program's registries. The app
// (app/main/RegisterLibraries.cpp) and every test, benchmark and tool that links the library call
// it once, after the front doors below it.
#pragma once

#include "games/kit/sprite_ui/Export.h"

// Registers the library's parts; a second call does nothing.
GAMES_KIT_SPRITE_UI_API void RegisterGamesKitSpriteUi();
