// Math vocabulary of the engine: vectors, quaternions, matrices, colours, rectangles, bounds, rays.
// Thin names over GLM. Coordinates follow the convention the app's content was authored in:
// x right, y up, z forward (into the screen); cameras look along their local +z.
#pragma once

#include "engine/core/Export.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// This is the smallest positive float rather than a rounding tolerance: adding it to 1 leaves 1
// unchanged. Use Approximately to compare computed values.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// A NaN fails both comparisons and comes back as NaN, so clamping does not filter it out.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0 whatever v is. The ends may run downwards: from
// 10 to 0, a v of 8 gives 0.2.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Returning the target itself once it is within reach prevents overshoot and lets callers test for
// arrival with ==. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Using floor rather than truncation keeps negative input in range: t = -30 with length 360 gives
// -30 + 360 = 330. The clamp catches rounding that lands just outside, so the result can equal
// length itself. The length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a doubled period back on itself. With length 3, t = 4 stays 4 within the period of 6, and
// 3 - |4 - 3| = 2, on the way back down.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is never 0 and can be used as a factor without cancelling
// a value.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
// The tolerance grows with the larger magnitude: around 1000 it is about 0.001. The fixed second
// term takes over near zero; without it, comparing 0 with 0 would test 0 < 0 and fail.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
}
// Here t is the blend fraction, not a value between the ends. It is eased so that the slope is
// zero at both ends: from 0 to 10 at t = 0.25, the eased fraction is 0.15625 and the result
// 1.5625.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// The float must fit in an int, here and in the two functions below.
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
// Signed shortest turn in degrees, above -180 and up to 180. From 350 to 10, -340 wraps to 20;
// from 10 to 350, 340 becomes -20. An exact half turn stays +180.
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// The result is not wrapped back into one turn: going from 350 to 10 gives 360 at t = 0.5 and 370
// at t = 1.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// Smooth 2-D gradient noise in 0..1, the same for the same point on every run and machine; 0.5
// on whole-number points, varying over about one unit.
ENGINE_CORE_API float PerlinNoise(float x, float y);
} // namespace Mathf

// Vectors and matrices compare equal when the squared length of their difference is below 1e-10.
inline bool ApproximatelyEqual(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
inline bool ApproximatelyEqual(const Vector2& a, const Vector2& b) {
    Vector2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
// Each column is held to the tolerance on its own, so the differences of separate columns are not
// added together.
inline bool ApproximatelyEqual(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        Vector4 d = a[c] - b[c];
        if (glm::dot(d, d) >= 1e-10f) return false;
    }
    return true;
}

namespace Vec3 {
inline const Vector3 zero{0, 0, 0};
inline const Vector3 one{1, 1, 1};
inline const Vector3 up{0, 1, 0};
inline const Vector3 down{0, -1, 0};
inline const Vector3 right{1, 0, 0};
inline const Vector3 left{-1, 0, 0};
inline const Vector3 forward{0, 0, 1};
inline const Vector3 back{0, 0, -1};
} // namespace Vec3

// Rotations. Euler angles in degrees are applied z first, then x, then y (the authoring convention).
namespace Quat {
// GLM's four-value constructor takes w first, so the 1 is the scalar part.
inline const Quaternion identity{1, 0, 0, 0};
ENGINE_CORE_API Quaternion Euler(float x, float y, float z);
ENGINE_CORE_API inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
ENGINE_CORE_API Vector3 ToEuler(const Quaternion& q);
ENGINE_CORE_API Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +z looks along forward and whose +y is as close to up as possible.
ENGINE_CORE_API Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
ENGINE_CORE_API Quaternion FromToRotation(const Vector3& from, const Vector3& to);
ENGINE_CORE_API float Angle(const Quaternion& a, const Quaternion& b);
ENGINE_CORE_API Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
ENGINE_CORE_API Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
} // namespace Quat

ENGINE_CORE_API Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p);                    // with perspective divide
ENGINE_CORE_API Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& p); // affine
ENGINE_CORE_API Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v);

struct ENGINE_CORE_API Color {
    // A default colour is opaque black, not transparent; clear() gives zero alpha.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
    static bool TryParseHtml(const char* text, Color& out);
    // Scaling affects alpha too, so halving opaque white gives half-transparent grey. None of
    // these operators clamps, and components may go above 1.
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Exact comparison of each component, without the tolerance that ApproximatelyEqual allows.
    bool operator==(const Color&) const = default;
    Vector4 ToVector4() const { return {r, g, b, a}; }
};

struct ENGINE_CORE_API Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);
    // Dividing by 255 rather than 256 makes a full byte exactly 1.0. This conversion and the
    // constructor from Color are both implicit, so either type can be passed where the other is
    // expected.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

// Axis-aligned rectangle: position of its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // The corners are not sorted; swapped ones give a negative size, which the edge accessors
    // below allow for.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    // Width and height may be negative, so the edges are ordered here: x = 10 with width -4 spans
    // 6 to 10. Use min() for the lower corner, since position() returns x and y as stored.
    float xMin() const { return std::min(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float xMax() const { return std::max(x, x + width); }
    float yMax() const { return std::max(y, y + height); }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    // The lower edges are inside and the upper ones outside, so a point on the border shared by
    // two adjacent rectangles belongs to just one. A rectangle of zero width or height contains no
    // point.
    bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons mean that rectangles which merely touch along an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect&) const = default;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
};

// Axis-aligned box given by centre and extents (half-sizes).
struct ENGINE_CORE_API Bounds {
    Vector3 center{0};
    Vector3 extents{0};
    Bounds() = default;
    // Takes the full size, while the field stores half of it: a size of 2 gives extents of 1.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // The extents must be set first because the centre is computed from them. Expects mn to be no
    // greater than mx on each axis; otherwise the extents turn negative and Contains rejects every
    // point.
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Both corners are read before SetMinMax writes the fields. A box spanning -1 to 1 in x that
    // takes in x = 3 gets centre 1 and extent 2. A default box is a point at the origin, so
    // growing one keeps the origin inside; start from the first point instead.
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    // Two opposite corners are enough, because both boxes share the same axes.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // All faces are inclusive, unlike Rect::Contains, so even a box of zero size contains its
    // centre.
    bool Contains(const Vector3& p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
    }
    // The boxes are apart if any one axis separates them. Touching faces count as intersecting,
    // unlike in Rect::Overlaps.
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // Distance along the ray to the box, or false when it misses.
    bool IntersectRay(const struct Ray& ray, float* distance = nullptr) const;
    Bounds Transformed(const Matrix4x4& m) const;
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    // A unit direction makes the distance passed to GetPoint a true length. A zero direction is
    // kept as it is, since normalizing it would give NaN. Assigning the public field directly
    // skips this step.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 0, -1};
    float distance = 0;
    Plane() = default;
    // Stores the plane so that dot(normal, p) + distance is zero for points on it. A normal of (0,
    // 1, 0) through (0, 5, 0) gives distance -5. The normal may have any length except zero.
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), inPoint)) {}
    bool Raycast(const Ray& ray, float& enter) const;
    // Signed: positive on the side the normal points to. For the plane y = 5 facing up, a point at
    // y = 7 gives 2 and one at y = 4 gives -1.
    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
};

} // namespace engine
