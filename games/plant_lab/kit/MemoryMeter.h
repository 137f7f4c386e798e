// MemoryMeter: the plant lab's developer needle, the games' shared one (games/kit/scene/MemoryMeter.h)
// as it is.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/scene/MemoryMeter.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API MemoryMeter : public GamesKit::MemoryMeter {};

} // namespace Gruvio
