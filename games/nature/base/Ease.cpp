// Ease bodies. Quad, Cubic, Quart, Quint, Circ, Back and Bounce, and Sine's In and Out, are the
// framework's curves over progress t / d. Elastic, Expo and Sine's InOut are written here: the
// game's Elastic has no start special case and lands exactly on its end only when t / d is exactly
// 1, its Expo starts and ends exactly at t = 0 and t = d (no tolerance), and its Sine InOut is the
// split form (a quarter sine up to the half, a quarter cosine after it).
#include "games/nature/base/Ease.h"

#include "framework/core/Easing/Back.h"
#include "framework/core/Easing/Bounce.h"
#include "framework/core/Easing/Circular.h"
#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Quartic.h"
#include "framework/core/Easing/Quintic.h"
#include "framework/core/Easing/Sine.h"

#include <cmath>

namespace Feldra {

namespace {

constexpr float kEasePi = 3.14159265358979f;

// A framework curve (begin, end, progress) as a (t, b, c, d) equation.
template <float (*Curve)(float, float, float)>
float Framework(float t, float b, float c, float d) {
    // The game's equations take a change c, the framework's curves an end value, hence b + c. For
    // t = 0.5, b = 10, c = 20, d = 2 the call is Curve(10, 30, 0.25). The duration d must not be
    // zero.
    return Curve(b, b + c, t / d);
}

// The family's Out over the first half and its In over the second, each with half the change.
template <float (*Out)(float, float, float, float), float (*In)(float, float, float, float)>
float OutIn(float t, float b, float c, float d) {
    // Each half runs its curve over the full d, so t is doubled. With b = 0, c = 10, d = 2, t =
    // 0.5 becomes Out(1, 0, 5, 2) and t = 1.5 becomes In(1, 5, 5, 2). The exact middle belongs to
    // In.
    if (t < d / 2.0f) return Out(t * 2.0f, b, c / 2.0f, d);
    return In(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// The growing half of the elastic curves. Here t is progress already shifted to run from -1 to 0,
// so the power of two rises from 1/1024 to 1. Multiplying t by d brings it back to the units of p
// and s. At t = 0 the sine is -1 and the result is -c, which is why the callers negate it.
float ElasticPart(float t, float c, float d, float p) {
    // Amplitude c, so the phase shift is a quarter period.
    const float s = p / 4.0f;
    return c * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * (2.0f * kEasePi) / p);
}

} // namespace

// Nothing is clamped: with b = 0, c = 10 and d = 2, t = 3 gives 15.
float Ease::Linear(float t, float b, float c, float d) { return c * t / d + b; }

// clang-format off
float Ease::QuadEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Quadratic::EaseIn>(t, b, c, d); }
float Ease::QuadEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Quadratic::EaseOut>(t, b, c, d); }
float Ease::QuadEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Quadratic::EaseInOut>(t, b, c, d); }
float Ease::CubicEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Cubic::EaseIn>(t, b, c, d); }
float Ease::CubicEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Cubic::EaseOut>(t, b, c, d); }
float Ease::CubicEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Cubic::EaseInOut>(t, b, c, d); }
float Ease::QuartEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Quartic::EaseIn>(t, b, c, d); }
float Ease::QuartEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Quartic::EaseOut>(t, b, c, d); }
float Ease::QuartEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Quartic::EaseInOut>(t, b, c, d); }
float Ease::QuintEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Quintic::EaseIn>(t, b, c, d); }
float Ease::QuintEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Quintic::EaseOut>(t, b, c, d); }
float Ease::QuintEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Quintic::EaseInOut>(t, b, c, d); }
float Ease::SineEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Sine::EaseIn>(t, b, c, d); }
float Ease::SineEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Sine::EaseOut>(t, b, c, d); }
float Ease::CircEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Circular::EaseIn>(t, b, c, d); }
float Ease::CircEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Circular::EaseOut>(t, b, c, d); }
float Ease::CircEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Circular::EaseInOut>(t, b, c, d); }
float Ease::BackEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Back::EaseIn>(t, b, c, d); }
float Ease::BackEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Back::EaseOut>(t, b, c, d); }
float Ease::BackEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Back::EaseInOut>(t, b, c, d); }
float Ease::BounceEaseIn(float t, float b, float c, float d) { return Framework<&VumoEasing::Bounce::EaseIn>(t, b, c, d); }
float Ease::BounceEaseOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Bounce::EaseOut>(t, b, c, d); }
float Ease::BounceEaseInOut(float t, float b, float c, float d) { return Framework<&VumoEasing::Bounce::EaseInOut>(t, b, c, d); }
// clang-format on

float Ease::SineEaseInOut(float t, float b, float c, float d) {
    // From here t runs from 0 to 2, with 1 as the middle.
    t /= d / 2.0f;
    // Each half is flat at the middle, so the value slows to a halt there and moves fastest at
    // both ends. With b = 0, c = 10, d = 2, t = 0.5 gives about 3.54 and t = 1.5 about 6.46.
    if (t < 1.0f) return c / 2.0f * std::sin(kEasePi * t / 2.0f) + b;
    return -c / 2.0f * (std::cos(kEasePi * (t - 1.0f) / 2.0f) - 2.0f) + b;
}

float Ease::ExpoEaseIn(float t, float b, float c, float d) {
    // Without the check the curve would start at b + c/1024, as the power never reaches zero.
    // Halfway it has covered 1/32 of c.
    return t == 0.0f ? b : c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b;
}
float Ease::ExpoEaseOut(float t, float b, float c, float d) {
    // The formula alone would end c/1024 short, so landing on b + c depends on t being exactly d.
    return t == d ? b + c : c * (-std::pow(2.0f, -10.0f * t / d) + 1.0f) + b;
}
float Ease::ExpoEaseInOut(float t, float b, float c, float d) {
    // Both end checks compare the caller's t, so they must come before it is rescaled to 0 to 2.
    // The two halves meet at b + c/2.
    if (t == 0.0f) return b;
    if (t == d) return b + c;
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (t - 1.0f)) + b;
    t -= 1.0f;
    return c / 2.0f * (-std::pow(2.0f, -10.0f * t) + 2.0f) + b;
}

// At t = 0 the wave is not quite still: the power is 1/1024 and the sine part 0.5, so the result
// is b - c/2048.
float Ease::ElasticEaseIn(float t, float b, float c, float d) {
    t /= d;
    if (t == 1.0f) return b + c;
    const float p = d * 0.3f;
    t -= 1.0f;
    return -ElasticPart(t, c, d, p) + b;
}
float Ease::ElasticEaseOut(float t, float b, float c, float d) {
    t /= d;
    if (t == 1.0f) return b + c;
    const float p = d * 0.3f, s = p / 4.0f;
    // Starts at b, since the sine is -1 at t = 0 and cancels the added c. It then overshoots: at
    // progress 0.15 the sine is 1 and the power about 0.354, so c = 10 reaches about 13.5 above b.
    // At the end the formula would leave c/2048 too much, which the check above removes.
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * (2.0f * kEasePi) / p) + c + b;
}
float Ease::ElasticEaseInOut(float t, float b, float c, float d) {
    t /= d / 2.0f;
    // Progress was divided by half of d, so the end is 2 here, not 1.
    if (t == 2.0f) return b + c;
    // The period is half as long again as in the one-sided curves, 0.45 of d. Both branches give b
    // + c/2 at the middle, so the wave joins there.
    const float p = d * (0.3f * 1.5f), s = p / 4.0f;
    if (t < 1.0f) {
        t -= 1.0f;
        return -0.5f * ElasticPart(t, c, d, p) + b;
    }
    t -= 1.0f;
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * (2.0f * kEasePi) / p) * 0.5f + c + b;
}

// clang-format off
float Ease::QuadEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::QuadEaseOut, &Ease::QuadEaseIn>(t, b, c, d); }
float Ease::CubicEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::CubicEaseOut, &Ease::CubicEaseIn>(t, b, c, d); }
float Ease::QuartEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::QuartEaseOut, &Ease::QuartEaseIn>(t, b, c, d); }
float Ease::QuintEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::QuintEaseOut, &Ease::QuintEaseIn>(t, b, c, d); }
float Ease::SineEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::SineEaseOut, &Ease::SineEaseIn>(t, b, c, d); }
// Expo's Out is not called at its exact end, so the value steps slightly at the middle: with b = 0
// and c = 2048 it nears 1023, then In starts at exactly 1024.
float Ease::ExpoEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::ExpoEaseOut, &Ease::ExpoEaseIn>(t, b, c, d); }
float Ease::CircEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::CircEaseOut, &Ease::CircEaseIn>(t, b, c, d); }
// Elastic's In has no exact start, so the middle is not exactly b + c/2: with b = 0 and c = 4096
// the value nears 2049 from the first half and is about 2047 at the middle.
float Ease::ElasticEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::ElasticEaseOut, &Ease::ElasticEaseIn>(t, b, c, d); }
float Ease::BounceEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::BounceEaseOut, &Ease::BounceEaseIn>(t, b, c, d); }
float Ease::BackEaseOutIn(float t, float b, float c, float d) { return OutIn<&Ease::BackEaseOut, &Ease::BackEaseIn>(t, b, c, d); }
// clang-format on

} // namespace Feldra
