// SplinePathFlattener: turns a list of points into the cumulative distances and the tangents of
// a path's data. The curve fields describe where the points came from; nothing fills the points
// from the curve at run time.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Paths/CubicBezierPath.h"
#include "framework/presentation/Paths/Path.h"

#include "engine/core/Component.h"

#include <vector>

namespace VumoPaths {

class FRAMEWORK_PRESENTATION_API SplinePathFlattener : public engine::Component {
public:
    int Resolution = 0;
    CubicBezierPath Bezier;

    std::vector<engine::Vector3>& ControlVerts() { return m_ControlVerts; }
    std::vector<engine::Vector2>& PathPoints() { return m_PathPoints; }
    void SetPathPoints(std::vector<engine::Vector2> points) { m_PathPoints = std::move(points); }
    // The Path on the same object, cached.
    engine::Ref<VumoPaths::Path> Path();
    engine::Ref<VumoPaths::PathData> PathData();

    // 0, then each point's distance from the first along the points.
    std::vector<float> SetDistances() const;
    // For each point but the last the unit vector to the next ((0, 0) for points 1e-5 or less
    // apart); the last repeats the one before. Needs at least two points.
    std::vector<engine::Vector2> SetTangents() const;

private:
    std::vector<engine::Vector3> m_ControlVerts;
    std::vector<engine::Vector2> m_PathPoints;
    engine::Ref<VumoPaths::Path> m_Path;
};

} // namespace VumoPaths
