// The ghost house's front door: RegisterGamesGhostHouse() registers the game's scenes and the
// types its assets name. The app (app/main/RegisterLibraries.cpp) and the game's tests call it once,
// after the front doors of the layers below.
#pragma once

#include "games/ghost_house/Export.h"

// Registers the game's parts; a second call does nothing.
GAMES_GHOST_HOUSE_API void RegisterGamesGhostHouse();
