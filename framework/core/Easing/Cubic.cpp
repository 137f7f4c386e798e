// Cubic easing curves.
#include "framework/core/Easing/Cubic.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Cubic::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Cubic::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Cubic::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Cubic::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Cubic::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Cubic::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Cubic::_EaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}

float Cubic::_EaseOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f) + b;
}

float Cubic::_EaseInOut(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f) + b;
}

} // namespace VumoEasing
