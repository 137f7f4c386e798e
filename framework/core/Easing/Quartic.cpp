// Quartic easing curves.
#include "framework/core/Easing/Quartic.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Quartic::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Quartic::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Quartic::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Quartic::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Quartic::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Quartic::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Quartic::_EaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}

float Quartic::_EaseOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return -c * (t * t * t * t - 1.0f) + b;
}

float Quartic::_EaseInOut(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t + b;
    t -= 2.0f;
    return -c / 2.0f * (t * t * t * t - 2.0f) + b;
}

} // namespace VumoEasing
