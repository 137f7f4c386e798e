// CubicEasing: the cubic easing equations in their (t, b, c, d) form, elapsed time, start value,
// total change and duration, as the games' timed moves use them: ease-in t³, ease-out (t - 1)³ + 1
// and ease-in-out 4t³ below the half and (2t - 2)³ / 2 + 1 above, on the normalised time t = t / d.
// Past the duration they keep growing beyond b + c; Progress gives the capped form a move loops on
// (min(1, E(elapsed, 0, 1, duration))). A duration of zero or less, or not a number, is over at
// once: the equations give b + c and the progress 1, never a division by zero or an endless wait.
#pragma once

#include "games/kit/tween/Export.h"

namespace GamesKit {

class GAMES_KIT_TWEEN_API CubicEasing {
public:
    enum class Kind { In, Out, InOut };

    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
    static float Ease(Kind kind, float t, float b, float c, float d);

    // The eased fraction of a move `elapsed` seconds into `duration`, at most 1 (a move is done
    // when it reaches 1). Before the start it may be below 0, as the equations are.
    static float Progress(Kind kind, float elapsed, float duration);
};

} // namespace GamesKit
