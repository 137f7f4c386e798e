// Ease: the lab's easing equations, the games' shared set (games/kit/tween/EaseEquations.h). The lab uses
// CubicEaseIn(p) = p cubed, CubicEaseIn(t, b, c, d), ExpoEaseOut(t, b, c, d) (b + c exactly at
// t = d) and BounceEaseOut(t, b, c, d).
#pragma once

#include "games/kit/tween/EaseEquations.h"

namespace Zintra {

using Ease = GamesKit::EaseEquations;

} // namespace Zintra
