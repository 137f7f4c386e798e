// Ease: the nature game's easing equations, the games' shared set (games/kit/EaseEquations.h): the
// (t, b, c, d) form of every family, OutIn, and the one-argument cubic forms.
#pragma once

#include "games/kit/EaseEquations.h"

namespace Feldra {

using EaseDelegate = GamesKit::EaseDelegate;
using Ease = GamesKit::EaseEquations;

} // namespace Feldra
