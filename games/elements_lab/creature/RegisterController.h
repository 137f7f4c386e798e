// Registers the creature's controller, its drag and the components around it (shadow, smoke
// trail, water surface, magnet, roll-over marker) by name.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterCreatureController();

} // namespace Zintra
