// Reading authored curves: a curve's length, its first and last value, and the first sampled time
// at which it reaches a value. A curve without keys has length and values 0.
#pragma once

#include "games/kit/tween/Export.h"

#include "engine/core/AnimationCurve.h"

namespace GamesKit {

struct GAMES_KIT_TWEEN_API AnimationCurveExtensions {
    static float Duration(const engine::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().back().time;
    }
    static float StartValue(const engine::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().front().value;
    }
    static float EndValue(const engine::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().back().value;
    }
    // Samples k * duration / steps for k = 0 .. steps - 1 (the duration itself never) and gives the
    // first time whose value lies strictly within `tolerance` of `value`; false and time 0 when
    // none does or steps is below 1.
    static bool FindFirstTimeOfValue(const engine::AnimationCurve& curve, float value, float& time,
                                     float tolerance = 0.01f, int steps = 200);
};

} // namespace GamesKit
