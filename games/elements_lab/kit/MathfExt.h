// MathfExt: the lab's float constants. TAU is 6.28318, a little below 2 pi (6.2831855): the gas
// creature spaces its parts around the circle by it. It is a static the game's clean-up writes
// back (ResetStatics), like every other static of the game.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

struct GAMES_ELEMENTS_LAB_API MathfExt {
    static constexpr float kTau = 6.28318f;
    static float TAU;
};

} // namespace Zintra
