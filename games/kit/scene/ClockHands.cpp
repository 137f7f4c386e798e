// The local clock reading (ClockHands.h).
#include "games/kit/scene/ClockHands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace GamesKit {

ClockTime ClockTime::FromSecondsOfDay(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0.0;
    seconds = std::fmod(seconds, 86400.0);
    // fmod keeps the sign of its input, so a time before midnight comes out negative: -1 becomes
    // 86399, which reads 23:59:59.
    if (seconds < 0.0) seconds += 86400.0;
    ClockTime t;
    const double whole = std::floor(seconds);
    const int s = static_cast<int>(whole);
    t.hour = s / 3600;
    t.minute = (s / 60) % 60;
    t.second = s % 60;
    t.fraction = std::clamp(seconds - whole, 0.0, 1.0);
    return t;
}

ClockTime LocalClockTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    ClockTime c;
    c.hour = local.tm_hour;
    c.minute = local.tm_min;
    c.second = std::min(local.tm_sec, 59); // a leap second shows as the last one
    // Measured from the same `now` as the fields above, so both belong to one moment. to_time_t
    // may round up rather than down, which would make the difference negative; the clamp then
    // gives 0.
    c.fraction =
        std::clamp(std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count(), 0.0, 1.0);
    return c;
}

} // namespace GamesKit
