// SplinePath: a world-space path sampled by one parameter from 0 (its start) to 1 (its end), over
// a cubic Bezier spline (framework/presentation/Paths: CubicBezierPath holds the control vertices,
// CubicBezierCurveUtil finds the nearest point on a segment). The parameter is shared evenly among
// the segments: segment k of n covers [k / n, (k + 1) / n]. Control vertices are p0, c0, c1, p1,
// c1', c2, p2, ... (3n + 1 for an open spline; a closed one has 3n and its last segment ends on the
// first vertex). They are in the space of `space` when it is set (so the path moves with its
// object), else world points. Scripted walks (a cut-scene's path) and the drain's drops follow one.
#pragma once

#include "games/plant_lab/Export.h"

#include "framework/presentation/Paths/CubicBezierPath.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API SplinePath {
public:
    VumoPaths::CubicBezierPath bezier;
    engine::Ref<engine::Transform> space;

    // A path through the points, each segment's handles a third of the way along it (straight
    // lines between the points); fewer than two points give a path standing on the one point (or
    // none).
    static SplinePath Through(const std::vector<engine::Vector3>& points, bool closed = false);
    // A smooth open path through the points: the handles follow the neighbours (Catmull-Rom).
    static SplinePath SmoothThrough(const std::vector<engine::Vector3>& points);

    // How many whole segments the control vertices make (0 without enough of them).
    int SegmentCount() const;
    // The world point at t, t limited to [0, 1] (a number that is not one counts as 0). A path of
    // one vertex stands on it; a path without vertices answers the origin of its space.
    engine::Vector3 GetPoint(float t) const;
    // The parameter of the point of the path nearest to a world point (0 without segments).
    float GetClosestParam(const engine::Vector3& world) const;

private:
    engine::Vector3 ToWorld(const engine::Vector3& local) const;
    const engine::Vector3& Vertex(int index) const;
};

} // namespace Gruvio
