// Elastic easing: the value springs around its start (in) or its end (out) with a decaying
// sine wave. The period defaults to 0.3 of the duration (0.45 for in-out); an amplitude below
// the change means the change itself with a quarter-period phase. The ends are exact within
// 0.0001. Public forms take (a, b, t): the value at t = 0, the value at t = 1 and the progress.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

namespace VumoEasing {

class FRAMEWORK_CORE_API Elastic {
public:
    static float EaseIn(float a, float b, float t);
    static float EaseOut(float a, float b, float t);
    static float EaseInOut(float a, float b, float t);
    // An amplitude or period within 0.0001 of zero means its default.
    static float EaseIn(float a, float b, float t, float amplitude, float period);
    static float EaseOut(float a, float b, float t, float amplitude, float period);
    static float EaseInOut(float a, float b, float t, float amplitude, float period);

    static engine::Vector3 EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t);
    // The amplitude of the vector forms is measured against a change of 1.
    static engine::Vector3 EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t, float amplitude,
                                  float period);
    static engine::Vector3 EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t, float amplitude,
                                   float period);
    static engine::Vector3 EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t, float amplitude,
                                     float period);

private:
    // The published equations: time, begin, change, duration, amplitude, period.
    static float _EaseIn(float t, float b, float c, float d, float a, float p);
    static float _EaseOut(float t, float b, float c, float d, float a, float p);
    static float _EaseInOut(float t, float b, float c, float d, float a, float p);
    static bool _Approximately(float a, float b, float threshold);
};

} // namespace VumoEasing
