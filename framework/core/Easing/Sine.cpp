// Sine easing curves.
#include "framework/core/Easing/Sine.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Sine::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Sine::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Sine::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Sine::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Sine::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Sine::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Sine::_EaseIn(float t, float b, float c, float d) {
    return -c * std::cos(t / d * (engine::Mathf::PI / 2.0f)) + c + b;
}

float Sine::_EaseOut(float t, float b, float c, float d) {
    return c * std::sin(t / d * (engine::Mathf::PI / 2.0f)) + b;
}

float Sine::_EaseInOut(float t, float b, float c, float d) {
    return -c / 2.0f * (std::cos(engine::Mathf::PI * t / d) - 1.0f) + b;
}

} // namespace VumoEasing
