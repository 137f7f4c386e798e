// Registration of the plant lab's base floor: its types by name and the frame services' place in
// the engine's frame.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

GAMES_PLANT_LAB_API void RegisterBase();

} // namespace Gruvio
