// The save data's view of the game clock: moments are whole seconds since 0001-01-01 00:00:00 UTC,
// and a stored moment is believed only within the calendar's years 1 to 9999.
#pragma once

#include "games/plant_lab/Export.h"

#include <cstdint>

namespace Gruvio::GameClock {

// 9999-12-31 23:59:59 UTC.
inline constexpr std::int64_t kLatestTimestamp = 315537897599;

inline constexpr bool IsTimestamp(std::int64_t seconds) { return seconds >= 0 && seconds <= kLatestTimestamp; }

// The game's now.
GAMES_PLANT_LAB_API std::int64_t Now();

} // namespace Gruvio::GameClock
