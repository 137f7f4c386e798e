// The plant lab toolkit's touch, screen and developer types found by name.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

GAMES_PLANT_LAB_API void RegisterTouchKit();

} // namespace Gruvio
