// Small float helpers shared by the toolkit's sources: the engine-style tolerant comparisons,
// normalisation with its cut-off, vector arithmetic on glm::vec2, saturating fixed-point
// conversion and the bounds on sampling that keep absurd input from exhausting memory.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <vector>

namespace VumoVectorGraphics::internal {

constexpr float kEpsilon = 0.000001f; // the toolkit's general "too small" threshold
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr float kFloatMinPositive = 1.401298e-45f; // the smallest positive (denormal) float
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

inline float Dot(glm::vec2 a, glm::vec2 b) { return a.x * b.x + a.y * b.y; }
inline float SqrMagnitude(glm::vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Magnitude(glm::vec2 v) { return std::sqrt(SqrMagnitude(v)); }
inline float Distance(glm::vec2 a, glm::vec2 b) { return Magnitude(a - b); }
inline float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The engine's tolerant vector equality: squared distance below (0.00001)^2.
inline bool VecEqual(glm::vec2 a, glm::vec2 b) { return SqrMagnitude(a - b) < 9.9999994e-11f; }

// Unit vector, or zero when the length is not above 0.00001.
inline glm::vec2 Normalized(glm::vec2 v) {
    float len = Magnitude(v);
    return len > 0.00001f ? v / len : glm::vec2(0.0f);
}

// The engine's approximate float comparison.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), kFloatMinPositive * 8.0f);
}

inline glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * t; }

inline bool IsFinite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Whether every stored point (P0, P1, P2) of a path's segments is finite; over the segment
// type so that this header needs no scene types.
template <class Segment>
bool AllFinite(const std::vector<Segment>& segments) {
    for (const auto& s : segments)
        if (!IsFinite(s.P0) || !IsFinite(s.P1) || !IsFinite(s.P2)) return false;
    return true;
}

// Truncates toward zero. Values beyond the polygon library's coordinate range saturate just
// past it (and NaN becomes 0) instead of overflowing the integer conversion; the library then
// refuses such polygons with an error that the callers report, rather than drawing them squashed.
inline long long SaturatingTrunc(double v) {
    constexpr long long kBeyond = 0x4000000000000000LL; // one past the library's largest coordinate
    if (!(v == v)) return 0;
    if (v >= 4611686018427387904.0) return kBeyond;
    if (v <= -4611686018427387904.0) return -kBeyond;
    return static_cast<long long>(v);
}

// Upper bound on the samples taken along one contour; a contour that would need more for
// the asked step distance (absurd sizes, tiny steps) is sampled more coarsely instead of
// exhausting memory.
constexpr float kMaxSamplesPerContour = 262144.0f;

// The step distance to use for a contour of this length: the asked one, or a coarser one.
inline float BoundedStepDistance(float stepDistance, float totalLength) {
    float needed = totalLength / kMaxSamplesPerContour;
    return needed > stepDistance ? needed : stepDistance;
}

// Upper bound on the dashes one stroked contour is cut into. Each dash is a piece with caps of its
// own, and the union of thousands of pieces lying side by side costs the square of their count (a
// stray point far away once made one short polyline take seconds); art needs a few dozen at most.
// A stroke that would need more is drawn solid.
constexpr float kMaxDashesPerContour = 128.0f;

// How many dashes the pattern lays along a contour of this length (zero for a solid pattern).
inline float DashCount(const std::vector<float>& pattern, float totalLength) {
    float period = 0;
    for (float v : pattern) period += v;
    if (!(period > 0.0f)) return 0.0f;
    return std::ceil(totalLength / period) * static_cast<float>(pattern.size()) * 0.5f;
}

// Whether a dash pattern would cut the contour into more pieces than the sample bound.
inline bool PatternTooFine(const std::vector<float>& pattern, float totalLength) {
    float period = 0;
    for (float v : pattern) period += v;
    if (!(period > 0.0f)) return false;
    return totalLength / period * static_cast<float>(pattern.size()) > kMaxSamplesPerContour;
}

} // namespace VumoVectorGraphics::internal
