// The clock's arithmetic over the standard calendar (std::chrono's civil days).
#include "games/plant_lab/base/Timestamp.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Gruvio {

namespace {
using namespace std::chrono;

// 0001-01-01 00:00:00 UTC as a date-time.
constexpr Timestamp::DateTime kYearOne{sys_days{year{1} / January / 1}};

const bool kDayOffsetReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                            "clock: the day offset", [] { Timestamp::dayOffset = 0; });
} // namespace

Timestamp::DateTime Timestamp::GameNow() { return time_point_cast<Ticks>(system_clock::now()) + days{dayOffset}; }

int64_t Timestamp::Now() { return FromDate(GameNow()); }

int64_t Timestamp::FromDate(DateTime date) {
    // Ticks since year one, then whole seconds toward zero (the fraction dropped).
    const int64_t ticks = (date - kYearOne).count();
    return ticks / 10000000;
}

Timestamp::DateTime Timestamp::ToDate(int64_t secondsSinceVeryLongAgo) {
    const int64_t s = std::clamp(secondsSinceVeryLongAgo, kFirstSecond, kLastSecond);
    return kYearOne + duration_cast<Ticks>(seconds{s});
}

} // namespace Gruvio
