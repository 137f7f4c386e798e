// The toolkit's look of the plants: the material hub, the particle hub and its template builder,
// the drain pipe's drops.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

// Registers the material hub's and the particle hub's types and the particle hub's template
// builder; idempotent.
GAMES_PLANT_LAB_API void RegisterLooksKit();

} // namespace Gruvio
