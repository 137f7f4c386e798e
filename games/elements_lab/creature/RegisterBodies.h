// Registration of the creature's physics bodies (ring, gas, ice and mesh) by their type names.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterBodies();

} // namespace Zintra
