// Registers the lab toys' component types with the engine and the update order.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

GAMES_PLANT_LAB_API void RegisterToys();

} // namespace Gruvio
