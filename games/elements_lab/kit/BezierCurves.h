// BezierCurves: a closed loop of cubic Bezier curves through a list of points, curve i running
// from point i to point i + 1 (the last back to point 0). The handles at point i come from the
// midpoints b (of the side to the previous point) and c (of the side to the next point), both
// moved by the same step so that their midpoint lies on point i: b is the in-handle, c the out-
// handle. A loop of one point is that point; an empty loop evaluates nothing.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BezierCurves {
public:
    BezierCurves() = default;
    // `count` points, every point and handle at the origin.
    explicit BezierCurves(int count);
    // Copies the points and computes the handles.
    explicit BezierCurves(const std::vector<engine::Vector2>& path);

    // New points (the count may change); handles recomputed, lengths forgotten.
    void SwapPath(const std::vector<engine::Vector2>& path);
    // Scales the length of both handles at point i (an index outside the loop changes nothing; a
    // handle within 1e-5 of its point stays on it; 0 makes a corner there).
    void ScaleTangents(int i, float scale);

    // Measures each curve by its control polygon (point, out-handle, next in-handle, next point),
    // keeps each curve's length and the distance along the loop where it starts, and returns the
    // total.
    float CalculateRelativeLength();
    // The loop at the distance `at` along it (0 to the total of CalculateRelativeLength): the last
    // curve starting at or before it, at the parameter in proportion to the distance into that
    // curve's length (clamped to the curve, so the total lands on point 0 again).
    void EvaluateRelative(float at, engine::Vector2& result) const;
    // Curve floor(at) at the parameter at - floor(at) (curve indices outside the loop clamp to it).
    void Evaluate(float at, engine::Vector2& result) const;
    // One curve at parameter t (clamped to 0..1).
    engine::Vector2 EvaluateCurve(int curve, float t) const;

    int Count() const { return static_cast<int>(points.size()); }
    const std::vector<engine::Vector2>& Points() const { return points; }
    const std::vector<engine::Vector2>& InHandles() const { return inHandles; }
    const std::vector<engine::Vector2>& OutHandles() const { return outHandles; }
    // Per curve, after CalculateRelativeLength: its length and the distance where it starts.
    const std::vector<float>& RelativeLengths() const { return lengths; }
    const std::vector<float>& RelativeStarts() const { return starts; }

private:
    void ComputeHandles();

    std::vector<engine::Vector2> points;
    std::vector<engine::Vector2> inHandles;
    std::vector<engine::Vector2> outHandles;
    std::vector<float> lengths;
    std::vector<float> starts;
};

} // namespace Zintra
