// Ease: the nature game's easing equations, the games' shared set (games/kit/tween/EaseEquations.h): the
// (t, b, c, d) form of every family, OutIn, and the one-argument cubic forms.
#pragma once

#include "games/kit/tween/EaseEquations.h"

namespace Feldra {

using EaseDelegate = GamesKit::EaseDelegate;
using Ease = GamesKit::EaseEquations;

} // namespace Feldra
