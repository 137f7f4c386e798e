// The sushi restaurant's front door: the one call that puts the game into the program. The start calls
// it once, after the front doors of the libraries the game stands on; a second call does nothing.
// The game's statics register their resets beside them (base/Statics.h).
#pragma once

#include "games/sushi/Export.h"

// Registers the game's asset types (by the type names its content files give) and its scenes.
GAMES_SUSHI_API void RegisterGamesSushi();
