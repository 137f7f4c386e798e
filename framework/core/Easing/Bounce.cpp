// Bounce easing curves.
#include "framework/core/Easing/Bounce.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Bounce::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Bounce::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Bounce::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Bounce::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Bounce::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Bounce::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Bounce::_EaseIn(float t, float b, float c, float d) { return c - _EaseOut(d - t, 0.0f, c, d) + b; }

float Bounce::_EaseOut(float t, float b, float c, float d) {
    t /= d;
    if (t < 1.0f / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}

float Bounce::_EaseInOut(float t, float b, float c, float d) {
    if (t < d / 2.0f) return _EaseIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    return _EaseOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

} // namespace VumoEasing
