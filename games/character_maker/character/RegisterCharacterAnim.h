// The character's animation types found by name (the catalogue, the face's animator, the
// director) and the operations other objects send the face's animator by name.
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

GAMES_CHARACTER_MAKER_API void RegisterCharacterAnim();

} // namespace Dolbo
