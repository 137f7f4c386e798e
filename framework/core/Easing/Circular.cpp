// Circular easing curves.
#include "framework/core/Easing/Circular.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Circular::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Circular::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Circular::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Circular::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Circular::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Circular::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Circular::_EaseIn(float t, float b, float c, float d) {
    t /= d;
    return -c * (std::sqrt(1.0f - t * t) - 1.0f) + b;
}

float Circular::_EaseOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * std::sqrt(1.0f - t * t) + b;
}

float Circular::_EaseInOut(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - t * t) - 1.0f) + b;
    t -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - t * t) + 1.0f) + b;
}

} // namespace VumoEasing
