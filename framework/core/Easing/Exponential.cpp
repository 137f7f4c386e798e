// Exponential easing curves.
#include "framework/core/Easing/Exponential.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

float Exponential::EaseIn(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseIn); }
float Exponential::EaseOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseOut); }
float Exponential::EaseInOut(float a, float b, float t) { return internal::Scalar(a, b, t, _EaseInOut); }

engine::Vector3 Exponential::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseIn);
}
engine::Vector3 Exponential::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseOut);
}
engine::Vector3 Exponential::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return internal::Vector(a, b, t, _EaseInOut);
}

float Exponential::_EaseIn(float t, float b, float c, float d) {
    if (_Approximately(t, 0.0f, internal::kTolerance)) return b;
    return c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b;
}

float Exponential::_EaseOut(float t, float b, float c, float d) {
    if (_Approximately(t, d, internal::kTolerance)) return b + c;
    return c * (-std::pow(2.0f, -10.0f * t / d) + 1.0f) + b;
}

float Exponential::_EaseInOut(float t, float b, float c, float d) {
    if (_Approximately(t, 0.0f, internal::kTolerance)) return b;
    if (_Approximately(t, d, internal::kTolerance)) return b + c;
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (t - 1.0f)) + b;
    t -= 1.0f;
    return c / 2.0f * (-std::pow(2.0f, -10.0f * t) + 2.0f) + b;
}

bool Exponential::_Approximately(float a, float b, float threshold) { return std::fabs(a - b) < threshold; }

} // namespace VumoEasing
