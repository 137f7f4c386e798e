// CubicEasing: the three cubic equations and their capped progress.
#include "games/kit/tween/CubicEasing.h"

namespace GamesKit {

namespace {
// Whether a duration can be divided by (zero, negative and NaN durations are over at once).
bool EasingRuns(float d) { return d > 0.0f; }
} // namespace

float CubicEasing::EaseIn(float t, float b, float c, float d) {
    if (!EasingRuns(d)) return b + c;
    t /= d;
    return c * t * t * t + b;
}

float CubicEasing::EaseOut(float t, float b, float c, float d) {
    if (!EasingRuns(d)) return b + c;
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f) + b;
}

float CubicEasing::EaseInOut(float t, float b, float c, float d) {
    if (!EasingRuns(d)) return b + c;
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f) + b;
}

float CubicEasing::Ease(Kind kind, float t, float b, float c, float d) {
    switch (kind) {
    case Kind::In: return EaseIn(t, b, c, d);
    case Kind::Out: return EaseOut(t, b, c, d);
    case Kind::InOut: return EaseInOut(t, b, c, d);
    }
    return b + c;
}

float CubicEasing::Progress(Kind kind, float elapsed, float duration) {
    const float p = Ease(kind, elapsed, 0.0f, 1.0f, duration);
    // (a NaN elapsed time ends the move rather than keeping it waiting)
    return p < 1.0f ? p : 1.0f;
}

} // namespace GamesKit
