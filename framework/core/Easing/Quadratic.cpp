// Quadratic easing curves.
#include "framework/core/Easing/Quadratic.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Quadratic::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Quadratic::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Quadratic::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Quadratic::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Quadratic::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Quadratic::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Quadratic::_EaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}

float Quadratic::_EaseOut(float t, float b, float c, float d) {
    t /= d;
    return -c * t * (t - 2.0f) + b;
}

float Quadratic::_EaseInOut(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t + b;
    t -= 1.0f;
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f) + b;
}

} // namespace VumoEasing
