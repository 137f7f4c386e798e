// The mixer's and the oscillator's components, and the lab's clock and viewport anchor, registered
// with the engine's type registry.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API void RegisterMixTools();

} // namespace Zintra
