// Back easing: the value first swings back past its start (in) or overshoots its end (out) by
// an overshoot amount, 1.70158 unless given. Public forms take (a, b, t): the value at t = 0,
// the value at t = 1 and the progress, which is not clamped.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

namespace VumoEasing {

class FRAMEWORK_CORE_API Back {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    static float EaseIn(float a, float b, float t);
    static float EaseOut(float a, float b, float t);
    static float EaseInOut(float a, float b, float t);
    // An overshoot within 0.0001 of zero means the default.
    static float EaseIn(float a, float b, float t, float overshoot);
    static float EaseOut(float a, float b, float t, float overshoot);
    static float EaseInOut(float a, float b, float t, float overshoot);

    static engine::Vector3 EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t, float overshoot);
    static engine::Vector3 EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t, float overshoot);
    static engine::Vector3 EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t, float overshoot);

private:
    // The published equations: time, begin, change, duration, overshoot.
    static float _EaseIn(float t, float b, float c, float d, float s);
    static float _EaseOut(float t, float b, float c, float d, float s);
    static float _EaseInOut(float t, float b, float c, float d, float s);
    static bool _Approximately(float a, float b, float threshold);
};

} // namespace VumoEasing
