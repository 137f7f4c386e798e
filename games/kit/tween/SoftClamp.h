// Soft clamps: keeping a value inside [min, max] without a hard stop. SoftClamp eases a value toward
// its clamped target, slowing as the target nears the bound it is heading for; SoftClampPositional
// lets a value through unchanged inside the bounds less a dampening distance and bends it
// exponentially toward the bound beyond, never past it (continuous, with slope 1 at the joins).
// The dampening distances divide: callers pass positive ones.
#pragma once

#include "games/kit/tween/Export.h"

#include "engine/core/Math.h"

namespace GamesKit {

// value + (c - value) * k with c the target clamped to minMax and k = |c - edge| / d (clamped to
// [0, 1]), edge being the bound in the direction from value to target.
GAMES_KIT_TWEEN_API float SoftClamp(float value, float target, engine::Vector2 minMax, float dampeningDistance);
// The same dampening distance at both bounds.
GAMES_KIT_TWEEN_API float SoftClampPositional(float target, engine::Vector2 minMax, float dampeningDistance);
// dampening.x at the lower bound, dampening.y at the upper.
GAMES_KIT_TWEEN_API float SoftClampPositional(float target, engine::Vector2 minMax, engine::Vector2 dampening);

} // namespace GamesKit
