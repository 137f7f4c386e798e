// The ghost house's front door: the one call that puts the game into the program. The start
// calls it once, after the front doors of the libraries the game stands on; a second call does
// nothing. The game's statics register their resets beside them (base/Statics.h) and need no
// call here.
#pragma once

#include "games/ghost_house/Export.h"

// Registers the game's asset types (by the type names its content files give) and its scenes,
// with what the scenes hand the floors below them.
GAMES_GHOST_HOUSE_API void RegisterGamesGhostHouse();
