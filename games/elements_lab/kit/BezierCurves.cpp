// The closed Bezier loop's handles, lengths and evaluation.
#include "games/elements_lab/kit/BezierCurves.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Builds a smooth closed loop of cubic curves through a list of points and finds positions on it.
// SwapPath stores the points and has ComputeHandles derive the handles, which ScaleTangents can
// then adjust point by point. CalculateRelativeLength measures the curves for EvaluateRelative,
// and both ways of evaluating end in EvaluateCurve. Scaling does not touch lengths already
// measured, so measure after it.
BezierCurves::BezierCurves(int count) {
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    points.assign(n, engine::Vector2(0.0f));
    inHandles.assign(n, engine::Vector2(0.0f));
    outHandles.assign(n, engine::Vector2(0.0f));
}

BezierCurves::BezierCurves(const std::vector<engine::Vector2>& path) { SwapPath(path); }

void BezierCurves::SwapPath(const std::vector<engine::Vector2>& path) {
    points = path;
    // With no lengths kept, EvaluateRelative sees that the sizes differ and measures the new path
    // instead of using old distances.
    lengths.clear();
    starts.clear();
    ComputeHandles();
}

void BezierCurves::ComputeHandles() {
    const size_t n = points.size();
    inHandles.resize(n);
    outHandles.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 p = points[i];
        // n is added before the subtraction because the index is unsigned: for i = 0 and n = 5
        // this gives 4, the last point.
        const engine::Vector2 prev = points[(i + n - 1) % n];
        const engine::Vector2 next = points[(i + 1) % n];
        const engine::Vector2 b = (prev + p) * 0.5f;
        const engine::Vector2 c = (p + next) * 0.5f;
        // For prev (0,0), p (4,0) and next (4,4), b is (2,0), c is (4,2) and the shift is (1,-1).
        // The handles become (3,-1) and (5,1), with p halfway between them, so the loop passes p
        // without a corner.
        const engine::Vector2 shift = p - (b + c) * 0.5f;
        inHandles[i] = b + shift;
        outHandles[i] = c + shift;
    }
}

void BezierCurves::ScaleTangents(int i, float scale) {
    if (i < 0 || i >= Count()) return;
    const engine::Vector2 p = points[size_t(i)];
    auto scaled = [&](engine::Vector2 handle) {
        const engine::Vector2 along = handle - p;
        // (a handle on the point has no direction to move along)
        return glm::length(along) < 1e-5f ? p : p + along * scale;
    };
    inHandles[size_t(i)] = scaled(inHandles[size_t(i)]);
    outHandles[size_t(i)] = scaled(outHandles[size_t(i)]);
}

float BezierCurves::CalculateRelativeLength() {
    const size_t n = points.size();
    lengths.assign(n, 0.0f);
    starts.assign(n, 0.0f);
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        lengths[i] = glm::length(outHandles[i] - points[i]) + glm::length(inHandles[j] - outHandles[i]) +
                     glm::length(points[j] - inHandles[j]);
        // Lengths of 3, 5 and 2 give starts of 0, 3 and 8 and a total of 10.
        starts[i] = total;
        total += lengths[i];
    }
    return total;
}

engine::Vector2 BezierCurves::EvaluateCurve(int curve, float t) const {
    const int n = Count();
    if (n == 0) return engine::Vector2(0.0f);
    const size_t i = static_cast<size_t>(std::clamp(curve, 0, n - 1));
    const size_t j = (i + 1) % size_t(n);
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * points[i] + 3.0f * u * u * t * outHandles[i] + 3.0f * u * t * t * inHandles[j] +
           t * t * t * points[j];
}

void BezierCurves::Evaluate(float at, engine::Vector2& result) const {
    // An empty loop or a non-finite position leaves the caller's result as it was.
    if (points.empty() || !std::isfinite(at)) return;
    const float k = std::floor(at);
    // The range is checked as float before the cast, since converting a float too large for int is
    // undefined. 2.25 gives curve 2 at parameter 0.25.
    const int curve = k < 0.0f ? 0 : k >= static_cast<float>(Count()) ? Count() - 1 : static_cast<int>(k);
    result = EvaluateCurve(curve, at - k);
}

void BezierCurves::EvaluateRelative(float at, engine::Vector2& result) const {
    if (points.empty() || !std::isfinite(at)) return;
    if (lengths.size() != points.size()) {
        // Not measured yet: measured now, without keeping it.
        BezierCurves measured = *this;
        // Works on a copy because this method is const. The copy's sizes then match, so the call
        // below goes one level deep; each such call measures the whole loop.
        measured.CalculateRelativeLength();
        measured.EvaluateRelative(at, result);
        return;
    }
    // The last curve starting at or before the distance (the first below the second's start).
    size_t i = 0;
    while (i + 1 < starts.size() && at >= starts[i + 1]) ++i;
    const float length = lengths[i];
    // With lengths 3, 5 and 2, a distance of 5.5 falls on curve 1 at (5.5 - 3) / 5 = 0.5. A curve
    // of no length gives parameter 0 instead of a division by zero.
    result = EvaluateCurve(static_cast<int>(i), length > 0.0f ? (at - starts[i]) / length : 0.0f);
}

} // namespace Zintra
