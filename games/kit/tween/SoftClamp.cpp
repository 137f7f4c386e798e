// The soft clamps' curves.
#include "games/kit/tween/SoftClamp.h"

#include <cmath>

namespace GamesKit {

namespace {
// lo below lo, else hi above hi, else x (no order of the bounds assumed).
float ClampSoft(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
} // namespace

float SoftClamp(float value, float target, engine::Vector2 minMax, float dampeningDistance) {
    const float c = ClampSoft(target, minMax.x, minMax.y);
    const float edge = target - value < 0.0f ? minMax.x : minMax.y;
    const float k = ClampSoft(std::fabs(c - edge) / dampeningDistance, 0.0f, 1.0f);
    return value + (c - value) * k;
}

float SoftClampPositional(float target, engine::Vector2 minMax, float dampeningDistance) {
    return SoftClampPositional(target, minMax, engine::Vector2(dampeningDistance, dampeningDistance));
}

float SoftClampPositional(float target, engine::Vector2 minMax, engine::Vector2 dampening) {
    // min + d - (1 - e) * d, written as min + e * d so that far beyond the bound the value stays
    // just inside it instead of rounding onto it (and likewise at the upper bound).
    const float low = dampening.x, high = dampening.y;
    if (target - minMax.x - low < 0.0f) return minMax.x + std::exp((target - minMax.x - low) / low) * low;
    if (target - minMax.y + high > 0.0f) return minMax.y - std::exp(-(target - minMax.y + high) / high) * high;
    return target;
}

} // namespace GamesKit
