// Registers the potted plants' types: the potted forms and shared segment clips (content types) and
// the pots' components (managed types).
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

GAMES_PLANT_LAB_API void RegisterPlants();

} // namespace Gruvio
