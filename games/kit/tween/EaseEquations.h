// EaseEquations: the games' easing equations in their (t, b, c, d) form: elapsed time, start
// value, total change, duration. Each game names them as its own Ease (a using of this class). In, Out and InOut of
// every family are the framework's (framework/core/ Easing) where its curves are these; OutIn runs the family's Out
// over the first half and its In over the second, each with half the change. Back overshoots by 1.70158 (InOut:
// times 1.525); Elastic's period is 0.3 d (InOut 0.45 d) and it lands on b + c exactly at its end; Expo starts on b and
// ends on b + c exactly.
#pragma once

#include "games/kit/tween/Export.h"

#include <functional>

namespace GamesKit {

// An easing equation passed as a value.
using EaseDelegate = std::function<float(float t, float b, float c, float d)>;

class GAMES_KIT_TWEEN_API EaseEquations {
public:
    static constexpr float kBackOvershoot = 1.70158f;

    static float Linear(float t, float b, float c, float d);

#define GAMES_KIT_EASE_FAMILY(F)                                                                                       \
    static float F##EaseIn(float t, float b, float c, float d);                                                        \
    static float F##EaseOut(float t, float b, float c, float d);                                                       \
    static float F##EaseInOut(float t, float b, float c, float d);                                                     \
    static float F##EaseOutIn(float t, float b, float c, float d);
    GAMES_KIT_EASE_FAMILY(Quad)
    GAMES_KIT_EASE_FAMILY(Cubic)
    GAMES_KIT_EASE_FAMILY(Quart)
    GAMES_KIT_EASE_FAMILY(Quint)
    GAMES_KIT_EASE_FAMILY(Sine)
    GAMES_KIT_EASE_FAMILY(Expo)
    GAMES_KIT_EASE_FAMILY(Circ)
    GAMES_KIT_EASE_FAMILY(Elastic)
    GAMES_KIT_EASE_FAMILY(Bounce)
    GAMES_KIT_EASE_FAMILY(Back)
#undef GAMES_KIT_EASE_FAMILY

    // One-argument forms on p in [0, 1]: p^3 and (p - 1)^3 + 1.
    static float CubicEaseIn(float p) { return p * p * p; }
    static float CubicEaseOut(float p) {
        const float q = p - 1.0f;
        return q * q * q + 1.0f;
    }
};

} // namespace GamesKit
