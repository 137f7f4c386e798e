// Linear easing: a straight line from a to b. Unlike every other family the progress is
// clamped to 0..1, and the three public forms are the same function.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

namespace VumoEasing {

class FRAMEWORK_CORE_API Linear {
public:
    static float EaseIn(float a, float b, float t);
    static float EaseOut(float a, float b, float t);
    static float EaseInOut(float a, float b, float t);
    static engine::Vector3 EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t);

private:
    // The published (unclamped) equation: time, begin, change, duration.
    static float _EaseNone(float t, float b, float c, float d);
    static float _EaseIn(float t, float b, float c, float d);
    static float _EaseOut(float t, float b, float c, float d);
    static float _EaseInOut(float t, float b, float c, float d);
};

} // namespace VumoEasing
