// The curve readings' one body that samples.
#include "games/kit/tween/CurveExtensions.h"

#include <cmath>

namespace GamesKit {

// Tests evenly spaced samples from time 0 and stops at the first match, so a crossing between two
// samples can be missed: a curve of length 2 read in 200 steps is sampled every 0.01.
bool AnimationCurveExtensions::FindFirstTimeOfValue(const engine::AnimationCurve& curve, float value, float& time,
                                                    float tolerance, int steps) {
    time = 0.0f;
    if (steps < 1) return false;
    const float step = Duration(curve) / static_cast<float>(steps);
    for (int k = 0; k < steps; ++k) {
        const float tk = static_cast<float>(k) * step;
        if (std::fabs(curve.Evaluate(tk) - value) < tolerance) {
            time = tk;
            return true;
        }
    }
    return false;
}

} // namespace GamesKit
