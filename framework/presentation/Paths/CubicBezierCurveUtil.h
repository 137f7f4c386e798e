// The parameter of the point of one cubic Bezier segment nearest to a point, by interval halving.
// Assumes a single nearest point along the segment.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"

namespace VumoPaths {

class FRAMEWORK_PRESENTATION_API CubicBezierCurveUtil {
public:
    // In [0, 1]; about 20 halvings for the default threshold.
    static float GetClosestParam(const engine::Vector3& pos, const engine::Vector3& p0, const engine::Vector3& p1,
                                 const engine::Vector3& p2, const engine::Vector3& p3, float paramThreshold = 1e-6f);
};

} // namespace VumoPaths
