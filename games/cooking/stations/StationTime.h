// Durations the cooking tools read from their scenes: a share of a duration, or one frame's step
// through it. A duration that is zero, negative or not a number never reaches a transform, a
// volume or a speed: it is logged once per holder and the effect is taken at its end (share 1,
// step 1).
#pragma once

#include "games/cooking/Export.h"

#include <string>

namespace Brasko {

struct GAMES_COOKING_API DurationGuard {
    bool logged = false;
    // t / duration, or 1 for a duration that cannot divide.
    float Share(float t, float duration, const char* what);
    // dt / duration, or 1 for a duration that cannot divide.
    float Step(float dt, float duration, const char* what) { return Share(dt, duration, what); }
    // 1 / duration, or 0 (the effect stands at its end) for a duration that cannot divide.
    float Rate(float duration, const char* what);
    static bool Usable(float duration);
};

} // namespace Brasko
