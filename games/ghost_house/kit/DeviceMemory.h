// Whether the game runs on a device with little memory. The title's opening and its buttons decide
// it from the system memory as they start; the rooms, the spawner, the ghost and the victims leave
// out what such a device cannot hold (power-ups, automatic walk-ins, run-out figures, some
// victims and animations). It lives for the process.
#pragma once

#include "games/ghost_house/Export.h"

namespace Wispen {

struct GAMES_GHOST_HOUSE_API DeviceMemory {
    // A device with at most this much system memory counts as one with little memory.
    static constexpr int kLowMegabytes = 383;
    static inline bool isLow = false;
};

} // namespace Wispen
