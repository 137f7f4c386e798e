// Elastic easing curves.
#include "framework/core/Easing/Elastic.h"

#include "framework/core/Easing/internal/EasingForms.h"

#include <cmath>

namespace VumoEasing {

namespace {
constexpr float kTwoPi = 2.0f * engine::Mathf::PI;

// Amplitude and phase as published: an amplitude below the size of the change becomes the
// change, with a quarter-period phase.
void AmplitudeAndPhase(float c, float p, float& a, float& s) {
    if (internal::Near(a, 0.0f) || a < std::fabs(c)) {
        a = c;
        s = p / 4.0f;
    } else {
        s = p / kTwoPi * std::asin(c / a);
    }
}
} // namespace

float Elastic::EaseIn(float a, float b, float t) { return EaseIn(a, b, t, 0.0f, 0.0f); }
float Elastic::EaseOut(float a, float b, float t) { return EaseOut(a, b, t, 0.0f, 0.0f); }
float Elastic::EaseInOut(float a, float b, float t) { return EaseInOut(a, b, t, 0.0f, 0.0f); }

float Elastic::EaseIn(float a, float b, float t, float amplitude, float period) {
    return internal::Scalar(a, b, t, _EaseIn, amplitude, period);
}
float Elastic::EaseOut(float a, float b, float t, float amplitude, float period) {
    return internal::Scalar(a, b, t, _EaseOut, amplitude, period);
}
float Elastic::EaseInOut(float a, float b, float t, float amplitude, float period) {
    return internal::Scalar(a, b, t, _EaseInOut, amplitude, period);
}

engine::Vector3 Elastic::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseIn(a, b, t, 0.0f, 0.0f);
}
engine::Vector3 Elastic::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseOut(a, b, t, 0.0f, 0.0f);
}
engine::Vector3 Elastic::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseInOut(a, b, t, 0.0f, 0.0f);
}
engine::Vector3 Elastic::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t, float amplitude,
                                float period) {
    return internal::Vector(a, b, t, _EaseIn, amplitude, period);
}
engine::Vector3 Elastic::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t, float amplitude,
                                 float period) {
    return internal::Vector(a, b, t, _EaseOut, amplitude, period);
}
engine::Vector3 Elastic::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t, float amplitude,
                                   float period) {
    return internal::Vector(a, b, t, _EaseInOut, amplitude, period);
}

float Elastic::_EaseIn(float t, float b, float c, float d, float a, float p) {
    if (_Approximately(t, 0.0f, internal::kTolerance)) return b;
    t /= d;
    if (_Approximately(t, 1.0f, internal::kTolerance)) return b + c;
    if (_Approximately(p, 0.0f, internal::kTolerance)) p = d * 0.3f;
    float s = 0.0f;
    AmplitudeAndPhase(c, p, a, s);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
}

float Elastic::_EaseOut(float t, float b, float c, float d, float a, float p) {
    if (_Approximately(t, 0.0f, internal::kTolerance)) return b;
    t /= d;
    if (_Approximately(t, 1.0f, internal::kTolerance)) return b + c;
    if (_Approximately(p, 0.0f, internal::kTolerance)) p = d * 0.3f;
    float s = 0.0f;
    AmplitudeAndPhase(c, p, a, s);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * kTwoPi / p) + c + b;
}

float Elastic::_EaseInOut(float t, float b, float c, float d, float a, float p) {
    if (_Approximately(t, 0.0f, internal::kTolerance)) return b;
    t /= d / 2.0f;
    if (_Approximately(t, 2.0f, internal::kTolerance)) return b + c;
    if (_Approximately(p, 0.0f, internal::kTolerance)) p = d * (0.3f * 1.5f);
    float s = 0.0f;
    AmplitudeAndPhase(c, p, a, s);
    if (t < 1.0f) {
        t -= 1.0f;
        return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
    }
    t -= 1.0f;
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5f + c + b;
}

bool Elastic::_Approximately(float a, float b, float threshold) { return std::fabs(a - b) < threshold; }

} // namespace VumoEasing
