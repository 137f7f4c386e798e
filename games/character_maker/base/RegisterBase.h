// The character maker's base floor types found by name (the Game component).
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

GAMES_CHARACTER_MAKER_API void RegisterBase();

} // namespace Dolbo
