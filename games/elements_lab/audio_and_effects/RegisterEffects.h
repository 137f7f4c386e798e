// The creature's effects floor: its component types by name and its template builder.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

// Registers the effect components, the shakers and the "Blob/..." template builder (once).
GAMES_ELEMENTS_LAB_API void RegisterEffects();

} // namespace Zintra
