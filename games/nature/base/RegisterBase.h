// The nature game's base floor types found by name: the tween runner, and the shared touch and
// audio library's components under the game's own name for it (Feldra.External.Zuduze).
#pragma once

#include "games/nature/Export.h"

namespace Feldra {

GAMES_NATURE_API void RegisterBase();

} // namespace Feldra
