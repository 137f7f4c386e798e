// MemoryMeter: the lab's developer needle, the games' shared one (games/kit/scene/MemoryMeter.h) as it
// is.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/scene/MemoryMeter.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API MemoryMeter : public GamesKit::MemoryMeter {};

} // namespace Zintra
