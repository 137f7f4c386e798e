// Durations read from the tools' scenes (see the header).
#include "games/cooking/stations/StationTime.h"

#include "engine/core/Debug.h"

#include <cmath>

namespace Brasko {

// Turns scene durations into shares and rates; both pass through Usable first, and they share one
// flag, so a holder warns once whichever is asked.
bool DurationGuard::Usable(float duration) { return std::isfinite(duration) && duration > 0.0f; }

float DurationGuard::Share(float t, float duration, const char* what) {
    if (Usable(duration)) {
        const float share = t / duration;
        // Not clamped: 3 s of 2 gives 1.5. A quotient that overflows or is NaN becomes 1.
        return std::isfinite(share) ? share : 1.0f;
    }
    if (!logged) engine::Debug::LogWarning(std::string(what) + " is not a usable duration; taken at its end");
    logged = true;
    return 1.0f;
}

float DurationGuard::Rate(float duration, const char* what) {
    if (Usable(duration)) return 1.0f / duration;
    if (!logged) engine::Debug::LogWarning(std::string(what) + " is not a usable duration; taken at its end");
    logged = true;
    return 0.0f;
}

} // namespace Brasko
