// Nearest parameter on a cubic Bezier segment.
#include "framework/presentation/Paths/CubicBezierCurveUtil.h"

#include "framework/core/Utils/Math/MathUtil.h"

namespace VumoPaths {

float CubicBezierCurveUtil::GetClosestParam(const engine::Vector3& pos, const engine::Vector3& p0,
                                            const engine::Vector3& p1, const engine::Vector3& p2,
                                            const engine::Vector3& p3, float paramThreshold) {
    auto squared = [&](float t) {
        engine::Vector3 d = VumoUtils::MathUtil::Bezier(p0, p1, p2, p3, t) - pos;
        return glm::dot(d, d);
    };
    float begin = 0.0f, end = 1.0f;
    while (end - begin >= paramThreshold) {
        float mid = (begin + end) / 2.0f;
        // A threshold of 0 (or below) would never be reached once the interval is down to
        // neighbouring floats: stop when halving no longer narrows it.
        if (mid <= begin || mid >= end) break;
        float first = squared((begin + mid) / 2.0f);
        float second = squared((mid + end) / 2.0f);
        if (second > first) end = mid;
        else begin = mid;
    }
    return (begin + end) / 2.0f;
}

} // namespace VumoPaths
