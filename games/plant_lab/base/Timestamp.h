// Timestamp: the plant lab's clock. Pots grow and the watering can refills over real time, so the
// game keeps moments as whole seconds of UTC time since 0001-01-01 00:00:00 (the proleptic
// Gregorian calendar), as the save file stores them. A date-time here is always UTC, counted in
// ticks of 100 ns; nothing depends on the device's time zone.
#pragma once

#include "games/plant_lab/Export.h"

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Gruvio {

class GAMES_PLANT_LAB_API Timestamp {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    // Days added to the real clock; 0, and nothing in the game changes it.
    static inline int dayOffset = 0;

    // The current UTC time plus dayOffset days.
    static DateTime GameNow();
    // FromDate(GameNow()).
    static int64_t Now();
    // Whole seconds from 0001-01-01 00:00:00 to the date-time, the fraction dropped.
    static int64_t FromDate(DateTime date);
    // The date-time that many seconds after 0001-01-01 00:00:00. The calendar runs to the end of
    // the year 9999: a count beyond it gives that last second, a negative count the first moment.
    static DateTime ToDate(int64_t secondsSinceVeryLongAgo);

    // The first and last whole second ToDate gives.
    static constexpr int64_t kFirstSecond = 0;
    static constexpr int64_t kLastSecond = 315537897599; // 9999-12-31 23:59:59
};

} // namespace Gruvio
