// The game's now, in the save data's seconds.
#include "games/plant_lab/savedata/GameClock.h"

#include <chrono>

namespace Gruvio::GameClock {

namespace {
// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kUnixEpochSeconds = 62135596800;
} // namespace

std::int64_t Now() {
    const auto unix =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return kUnixEpochSeconds + unix;
}

} // namespace Gruvio::GameClock
