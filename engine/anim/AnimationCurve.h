// AnimationCurve lives in engine/core, below rendering, so that particles and trails evaluate the
// same curves the clips do; this header keeps the animation library's includes where they were.
#pragma once

#include "engine/core/AnimationCurve.h"
