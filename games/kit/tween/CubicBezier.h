// CubicBezierPoint: the point of the cubic Bezier curve of four control points at parameter t
// (p0 at 0, p3 at 1), which the games' jumps and flights follow for position and for scale. The
// curve is the framework's (framework/core's MathUtil); t is not clamped.
#pragma once

#include "framework/core/Utils/Math/MathUtil.h"

#include "engine/core/Math.h"

namespace GamesKit {

inline engine::Vector3 CubicBezierPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                        const engine::Vector3& p3, float t) {
    return VumoUtils::MathUtil::Bezier(p0, p1, p2, p3, t);
}

} // namespace GamesKit
