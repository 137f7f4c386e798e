// The clock value in asset version texts: the local date and time as whole milliseconds since
// the start of the year 1 (the 100-nanosecond tick count divided by 10000).
#pragma once

#include "engine/core/Time.h"

#include <chrono>
#include <cstdint>

namespace MeshAnimationInternal {

inline int64_t LocalMillisecondsSinceYearOne() {
    constexpr int64_t kUnixEpochSinceYearOneMs = 62135596800000LL;
    auto now = engine::Clock::UtcNow();
    int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return unixMs + static_cast<int64_t>(engine::Clock::LocalOffsetSeconds(now)) * 1000 + kUnixEpochSinceYearOneMs;
}

} // namespace MeshAnimationInternal
