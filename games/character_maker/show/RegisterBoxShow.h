// The box's, the fades' and the patterns' types found by name, the operations reached by name and
// the box's shaders.
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

GAMES_CHARACTER_MAKER_API void RegisterBoxShow();

} // namespace Dolbo
