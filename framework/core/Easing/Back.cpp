// Back easing curves.
#include "framework/core/Easing/Back.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

namespace {
float Overshoot(float s) { return internal::Near(s, 0.0f) ? Back::DefaultOvershoot : s; }
} // namespace

float Back::EaseIn(float a, float b, float t) { return EaseIn(a, b, t, DefaultOvershoot); }
float Back::EaseOut(float a, float b, float t) { return EaseOut(a, b, t, DefaultOvershoot); }
float Back::EaseInOut(float a, float b, float t) { return EaseInOut(a, b, t, DefaultOvershoot); }

float Back::EaseIn(float a, float b, float t, float overshoot) {
    return internal::Scalar(a, b, t, _EaseIn, Overshoot(overshoot));
}
float Back::EaseOut(float a, float b, float t, float overshoot) {
    return internal::Scalar(a, b, t, _EaseOut, Overshoot(overshoot));
}
float Back::EaseInOut(float a, float b, float t, float overshoot) {
    return internal::Scalar(a, b, t, _EaseInOut, Overshoot(overshoot));
}

engine::Vector3 Back::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseIn(a, b, t, DefaultOvershoot);
}
engine::Vector3 Back::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseOut(a, b, t, DefaultOvershoot);
}
engine::Vector3 Back::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseInOut(a, b, t, DefaultOvershoot);
}
engine::Vector3 Back::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t, float overshoot) {
    return internal::Vector(a, b, t, _EaseIn, Overshoot(overshoot));
}
engine::Vector3 Back::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t, float overshoot) {
    return internal::Vector(a, b, t, _EaseOut, Overshoot(overshoot));
}
engine::Vector3 Back::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t, float overshoot) {
    return internal::Vector(a, b, t, _EaseInOut, Overshoot(overshoot));
}

float Back::_EaseIn(float t, float b, float c, float d, float s) {
    t /= d;
    return c * t * t * ((s + 1.0f) * t - s) + b;
}

float Back::_EaseOut(float t, float b, float c, float d, float s) {
    t = t / d - 1.0f;
    return c * (t * t * ((s + 1.0f) * t + s) + 1.0f) + b;
}

float Back::_EaseInOut(float t, float b, float c, float d, float s) {
    s *= 1.525f;
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * (t * t * ((s + 1.0f) * t - s)) + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * ((s + 1.0f) * t + s) + 2.0f) + b;
}

bool Back::_Approximately(float a, float b, float threshold) { return std::fabs(a - b) < threshold; }

} // namespace VumoEasing
