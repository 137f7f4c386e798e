// Linear easing.
#include "framework/core/Easing/Linear.h"

namespace VumoEasing {

float Linear::EaseIn(float a, float b, float t) { return a + (b - a) * engine::Mathf::Clamp01(t); }
float Linear::EaseOut(float a, float b, float t) { return EaseIn(a, b, t); }
float Linear::EaseInOut(float a, float b, float t) { return EaseIn(a, b, t); }

engine::Vector3 Linear::EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * engine::Mathf::Clamp01(t);
}
engine::Vector3 Linear::EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t) { return EaseIn(a, b, t); }
engine::Vector3 Linear::EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return EaseIn(a, b, t);
}

float Linear::_EaseNone(float t, float b, float c, float d) { return c * t / d + b; }
float Linear::_EaseIn(float t, float b, float c, float d) { return _EaseNone(t, b, c, d); }
float Linear::_EaseOut(float t, float b, float c, float d) { return _EaseNone(t, b, c, d); }
float Linear::_EaseInOut(float t, float b, float c, float d) { return _EaseNone(t, b, c, d); }

} // namespace VumoEasing
