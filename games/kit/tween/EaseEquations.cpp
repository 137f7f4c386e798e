// EaseEquations bodies. Quad, Cubic, Quart, Quint, Circ, Back and Bounce, and Sine's In and Out, are the
// framework's curves over progress t / d. Elastic, Expo and Sine's InOut are written here: the
// game's Elastic has no start special case and lands exactly on its end only when t / d is exactly
// 1, the Expo starts and ends exactly at t = 0 and t = d (no tolerance), and the Sine InOut is the
// split form (a quarter sine up to the half, a quarter cosine after it).
#include "games/kit/tween/EaseEquations.h"

#include "framework/core/Easing/Back.h"
#include "framework/core/Easing/Bounce.h"
#include "framework/core/Easing/Circular.h"
#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Quartic.h"
#include "framework/core/Easing/Quintic.h"
#include "framework/core/Easing/Sine.h"

#include <cmath>

namespace GamesKit {

namespace {

// Gives each easing family as an equation over elapsed time, start value, change and duration.
// Most equations pass through one adapter to a framework curve that wants a begin, an end and a
// progress; the exponential, elastic and split sine ones compute their value here. The OutIn forms
// are built from a family's own Out and In by one shared template. There is no state, and time is
// not capped, so a caller that steps past the duration has to stop or clamp by itself. The
// duration is a divisor and must not be zero.
constexpr float kEaseEquationsPi = 3.14159265358979f;

// A framework curve (begin, end, progress) as a (t, b, c, d) equation.
template <float (*Curve)(float, float, float)>
float EaseFramework(float t, float b, float c, float d) {
    // The curve takes an end value where the equation has a change: b = 10, c = 5, t = 1, d = 2
    // becomes Curve(10, 15, 0.5).
    return Curve(b, b + c, t / d);
}

// The family's Out over the first half and its In over the second, each with half the change.
template <float (*Out)(float, float, float, float), float (*In)(float, float, float, float)>
float EaseOutIn(float t, float b, float c, float d) {
    // Doubling the time lets Out run its whole duration in the first half: with b = 0, c = 10, d =
    // 2, t = 0.5 this is Out(1, 0, 5, 2).
    if (t < d / 2.0f) return Out(t * 2.0f, b, c / 2.0f, d);
    // In starts from the midpoint at its own time 0, so the halves meet: for the same move t = 1.5
    // gives In(1, 5, 5, 2). The exact half t = d / 2 belongs to this branch.
    return In(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// The growing wobble of In and of InOut's first half. Here t is progress less 1, so it runs from
// -1 up to 0 and the power grows from 1/1024 to 1. At t = 0 the sine is at -1 and the result is
// -c, which is why the callers negate it.
float EaseElasticPart(float t, float c, float d, float p) {
    // Amplitude c, so the phase shift is a quarter period.
    const float s = p / 4.0f;
    // t is multiplied by d again because the period p and the shift s are in units of time, not of
    // progress.
    return c * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * (2.0f * kEaseEquationsPi) / p);
}

} // namespace

// Outside 0 to d the line simply goes on: c = 10, d = 2, t = 3 gives b + 15.
float EaseEquations::Linear(float t, float b, float c, float d) { return c * t / d + b; }

// clang-format off
float EaseEquations::QuadEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quadratic::EaseIn>(t, b, c, d); }
float EaseEquations::QuadEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quadratic::EaseOut>(t, b, c, d); }
float EaseEquations::QuadEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quadratic::EaseInOut>(t, b, c, d); }
float EaseEquations::CubicEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Cubic::EaseIn>(t, b, c, d); }
float EaseEquations::CubicEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Cubic::EaseOut>(t, b, c, d); }
float EaseEquations::CubicEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Cubic::EaseInOut>(t, b, c, d); }
float EaseEquations::QuartEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quartic::EaseIn>(t, b, c, d); }
float EaseEquations::QuartEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quartic::EaseOut>(t, b, c, d); }
float EaseEquations::QuartEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quartic::EaseInOut>(t, b, c, d); }
float EaseEquations::QuintEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quintic::EaseIn>(t, b, c, d); }
float EaseEquations::QuintEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quintic::EaseOut>(t, b, c, d); }
float EaseEquations::QuintEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Quintic::EaseInOut>(t, b, c, d); }
float EaseEquations::SineEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Sine::EaseIn>(t, b, c, d); }
float EaseEquations::SineEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Sine::EaseOut>(t, b, c, d); }
float EaseEquations::CircEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Circular::EaseIn>(t, b, c, d); }
float EaseEquations::CircEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Circular::EaseOut>(t, b, c, d); }
float EaseEquations::CircEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Circular::EaseInOut>(t, b, c, d); }
float EaseEquations::BackEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Back::EaseIn>(t, b, c, d); }
float EaseEquations::BackEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Back::EaseOut>(t, b, c, d); }
float EaseEquations::BackEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Back::EaseInOut>(t, b, c, d); }
float EaseEquations::BounceEaseIn(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Bounce::EaseIn>(t, b, c, d); }
float EaseEquations::BounceEaseOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Bounce::EaseOut>(t, b, c, d); }
float EaseEquations::BounceEaseInOut(float t, float b, float c, float d) { return EaseFramework<&VumoEasing::Bounce::EaseInOut>(t, b, c, d); }
// clang-format on

float EaseEquations::SineEaseInOut(float t, float b, float c, float d) {
    // Time is now counted in halves, 0 to 2, with the middle of the move at 1.
    t /= d / 2.0f;
    // Rises to b + c / 2 and flattens out there: with b = 0, c = 10, d = 2, t = 0.5 the value is 5
    // * sin(45°), about 3.54.
    if (t < 1.0f) return c / 2.0f * std::sin(kEaseEquationsPi * t / 2.0f) + b;
    // Leaves the middle flat and speeds up to the end. At t = 1 the cosine is 1, giving c / 2, and
    // at t = 2 it is 0, giving c.
    return -c / 2.0f * (std::cos(kEaseEquationsPi * (t - 1.0f) / 2.0f) - 2.0f) + b;
}

float EaseEquations::ExpoEaseIn(float t, float b, float c, float d) {
    // Without the case for 0 the move would start at b + c / 1024, as 2 to the power -10 is not
    // zero. The end needs no case, since the power is then exactly 1.
    return t == 0.0f ? b : c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b;
}
float EaseEquations::ExpoEaseOut(float t, float b, float c, float d) {
    // The mirror of In: the formula alone would reach just 1023/1024 of the change at t = d. Past
    // d the equality no longer holds and the formula applies again.
    return t == d ? b + c : c * (-std::pow(2.0f, -10.0f * t / d) + 1.0f) + b;
}
float EaseEquations::ExpoEaseInOut(float t, float b, float c, float d) {
    // Both exact ends are tested on the raw time, before t is rescaled to halves below.
    if (t == 0.0f) return b;
    if (t == d) return b + c;
    t /= d / 2.0f;
    // The power reaches 1 as t nears 1, so this half ends at b + c / 2.
    if (t < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (t - 1.0f)) + b;
    t -= 1.0f;
    // With t now 0 to 1 the bracket goes from 1 to just under 2, carrying on from the middle
    // without a jump.
    return c / 2.0f * (-std::pow(2.0f, -10.0f * t) + 2.0f) + b;
}

float EaseEquations::ElasticEaseIn(float t, float b, float c, float d) {
    t /= d;
    // Compared after the division, so the end is exact only when t / d comes out as 1, free of the
    // sine's rounding.
    if (t == 1.0f) return b + c;
    const float p = d * 0.3f;
    t -= 1.0f;
    // At t = 0 this gives about b - 0.0005 c, the small offset left by having no start case.
    return -EaseElasticPart(t, c, d, p) + b;
}
float EaseEquations::ElasticEaseOut(float t, float b, float c, float d) {
    t /= d;
    if (t == 1.0f) return b + c;
    const float p = d * 0.3f, s = p / 4.0f;
    // A wobble that dies away around b + c. At t = 0 the sine is -1 and cancels the c, so the move
    // starts at b; near t = 1 the wobble is down to about 0.0005 c, which the exact end above
    // removes.
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * (2.0f * kEaseEquationsPi) / p) + c + b;
}
float EaseEquations::ElasticEaseInOut(float t, float b, float c, float d) {
    t /= d / 2.0f;
    // The end is 2 here because t counts halves.
    if (t == 2.0f) return b + c;
    // d = 2 gives a period of 0.9 and a shift of 0.225. Since t * d covers d in each half, one
    // wobble takes only 0.225 d of real time.
    const float p = d * (0.3f * 1.5f), s = p / 4.0f;
    if (t < 1.0f) {
        t -= 1.0f;
        // The half factor turns the part's -c at the middle into + c / 2.
        return -0.5f * EaseElasticPart(t, c, d, p) + b;
    }
    t -= 1.0f;
    // Starts at b + c / 2, as the sine is -1 at t = 0, and then settles on b + c.
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * (2.0f * kEaseEquationsPi) / p) * 0.5f + c + b;
}

// clang-format off
float EaseEquations::QuadEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::QuadEaseOut, &EaseEquations::QuadEaseIn>(t, b, c, d); }
// The class also has one-argument CubicEaseOut and CubicEaseIn; the template's parameter types
// pick the four-argument ones.
float EaseEquations::CubicEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::CubicEaseOut, &EaseEquations::CubicEaseIn>(t, b, c, d); }
float EaseEquations::QuartEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::QuartEaseOut, &EaseEquations::QuartEaseIn>(t, b, c, d); }
float EaseEquations::QuintEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::QuintEaseOut, &EaseEquations::QuintEaseIn>(t, b, c, d); }
float EaseEquations::SineEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::SineEaseOut, &EaseEquations::SineEaseIn>(t, b, c, d); }
float EaseEquations::ExpoEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::ExpoEaseOut, &EaseEquations::ExpoEaseIn>(t, b, c, d); }
float EaseEquations::CircEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::CircEaseOut, &EaseEquations::CircEaseIn>(t, b, c, d); }
// The second half inherits ElasticEaseIn's missing start case, so it begins a trace short of the
// midpoint.
float EaseEquations::ElasticEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::ElasticEaseOut, &EaseEquations::ElasticEaseIn>(t, b, c, d); }
float EaseEquations::BounceEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::BounceEaseOut, &EaseEquations::BounceEaseIn>(t, b, c, d); }
float EaseEquations::BackEaseOutIn(float t, float b, float c, float d) { return EaseOutIn<&EaseEquations::BackEaseOut, &EaseEquations::BackEaseIn>(t, b, c, d); }
// clang-format on

} // namespace GamesKit
