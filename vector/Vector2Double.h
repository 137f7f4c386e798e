// A double-precision 2D vector, used where the toolkit needs more than float precision
// (transforms of fixed-point polygons). `==` is tolerant, `Equals` exact.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace VumoVectorGraphics {

struct VECTOR_API Vector2Double {
    double x = 0, y = 0;

    static constexpr double kEpsilon = 0.00001;
    static constexpr double kEpsilonNormalSqrt = 1e-15;

    constexpr Vector2Double() = default;
    constexpr Vector2Double(double x_, double y_) : x(x_), y(y_) {}
    explicit constexpr Vector2Double(glm::vec2 v) : x(v.x), y(v.y) {}

    static const Vector2Double zeroVector, oneVector, upVector, downVector, leftVector, rightVector,
        positiveInfinityVector, negativeInfinityVector;

    // Exact component comparison.
    constexpr bool Equals(const Vector2Double& o) const { return x == o.x && y == o.y; }
    std::int32_t GetHashCode() const;

    friend constexpr Vector2Double operator+(Vector2Double a, Vector2Double b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Double operator-(Vector2Double a, Vector2Double b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Double operator-(Vector2Double a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Double operator*(Vector2Double a, double s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2Double operator*(double s, Vector2Double a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2Double operator/(Vector2Double a, double s) { return {a.x / s, a.y / s}; }
    // True when the squared distance is below kEpsilon squared.
    friend constexpr bool operator==(Vector2Double a, Vector2Double b) {
        double dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < 1.0000000000000002e-10;
    }
    friend constexpr bool operator!=(Vector2Double a, Vector2Double b) { return !(a == b); }
};

// Hash of a double as the toolkit folds it: both zeros and all NaNs map to one pattern each.
std::int32_t DoubleHash(double v);

} // namespace VumoVectorGraphics
