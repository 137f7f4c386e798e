// Quadratic easing: the curve t squared and its mirror images. Public forms take (a, b, t): the value at t = 0, the
// value at t = 1 and the progress, which is not clamped. Leans on nothing but the engine's vectors.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

namespace VumoEasing {

class FRAMEWORK_CORE_API Quadratic {
public:
    static float EaseIn(float a, float b, float t);
    static float EaseOut(float a, float b, float t);
    static float EaseInOut(float a, float b, float t);
    static engine::Vector3 EaseIn(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseOut(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 EaseInOut(const engine::Vector3& a, const engine::Vector3& b, float t);

private:
    // The published equations: time, begin, change, duration.
    static float _EaseIn(float t, float b, float c, float d);
    static float _EaseOut(float t, float b, float c, float d);
    static float _EaseInOut(float t, float b, float c, float d);
};

} // namespace VumoEasing
