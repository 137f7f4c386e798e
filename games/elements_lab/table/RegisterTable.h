// The table floor's front door: its component types by name and its shaders.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterTable();

} // namespace Zintra
