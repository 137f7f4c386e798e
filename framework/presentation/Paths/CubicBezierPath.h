// CubicBezierPath: the authored description of a cubic Bezier spline (open or closed) from which
// a path's flattened data was made. It carries data only; the app evaluates single segments with
// CubicBezierCurveUtil.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace VumoPaths {

class CubicBezierPath {
public:
    enum class Type { Open = 0, Closed = 1 };

    Type type = Type::Open;
    int numCurveSegments = 0;
    int numControlVerts = 0;
    std::vector<engine::Vector3> controlVerts;
};

} // namespace VumoPaths
