/*
 * Builds and takes apart rotations, applies matrices to points and directions, converts colours
 * and tests rays against boxes and planes. Angles go in and out in degrees and become radians only
 * inside. Matrices are glm's, indexed column first, and ToEuler relies on the exact multiplication
 * order used in Euler. Degenerate input, such as a zero axis or a ray parallel to a plane, gets
 * its own branch before any division.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace Quat {

// The product applies z first, then x, then y. Changing the order means deriving ToEuler again.
Quaternion Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same line and only their combination is
        // known. All of it goes to y: Euler(90, 30, 10) comes back as about (90, 20, 0), the same
        // rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        // Values a hair below a full turn become 0, so rounding noise around zero does not read as
        // 359.9999.
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len <= 0.0f) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / len);
}

// Exported, though declared plainly: the face parts turn their mesh with it from the game's library.
ENGINE_CORE_API Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return identity;
    Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    // Also reached when `up` is zero, since that cross product vanishes too.
    if (glm::length(r) < 1e-6f) {
        // forward parallel to up: pick any right vector
        r = glm::cross(std::fabs(f.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return identity;
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

// q and -q are the same rotation, hence the absolute value. Differences below roughly 0.16 degrees
// count as 0, which RotateTowards uses to land exactly on its target and to avoid dividing by
// zero.
float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(glm::dot(a, b));
    d = std::min(d, 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace Quat

// Scaling the rotation's columns equals multiplying by a scale matrix on the right: a point is
// scaled, then rotated, then moved.
Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

// Divides by w, as projection matrices need; MultiplyPoint3x4 skips that and suits matrices
// without perspective.
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p) {
    Vector4 r = m * Vector4(p, 1.0f);
    if (r.w != 0.0f) return Vector3(r) / r.w;
    return Vector3(r);
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1.0f)); }

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v) { return Vector3(m * Vector4(v, 0.0f)); }

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Takes '#' and exactly 6 or 8 hex digits; on failure `out` is left untouched. Six digits get an
// opaque alpha appended: "#FF8000" becomes 0xFF8000FF.
bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = text[1 + i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        v = v * 16 +
            static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
    }
    if (n == 6) v = (v << 8) | 0xffu;
    out = Color32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                  static_cast<uint8_t>(v));
    return true;
}

Color32::Color32(const Color& c) {
    auto q = [](float f) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f)); };
    r = q(c.r);
    g = q(c.g);
    b = q(c.b);
    a = q(c.a);
}

// Narrows the ray's parameter range by each axis's pair of faces; an empty range is a miss. For a
// box from -1 to 1 and a ray from z = -5 along +z, the z faces give 4 and 6, so the distance is 4.
// An origin inside gives 0.
bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    Vector3 mn = min(), mx = max();
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ray.direction[i]) < 1e-12f) {
            if (ray.origin[i] < mn[i] || ray.origin[i] > mx[i]) return false;
        } else {
            float inv = 1.0f / ray.direction[i];
            float t1 = (mn[i] - ray.origin[i]) * inv, t2 = (mx[i] - ray.origin[i]) * inv;
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
    }
    if (tmax < 0) return false;
    if (distance) *distance = tmin >= 0 ? tmin : 0.0f;
    return true;
}

// Absolute matrix entries add up each axis's largest reach, so the result stays axis-aligned and
// encloses the turned box. Unit extents turned 45 degrees about z become about (1.41, 1.41, 1).
Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Vector3 c = MultiplyPoint3x4(m, center);
    Vector3 e(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * extents[j];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

// Points on the plane satisfy dot(normal, p) + distance = 0. From height 5 straight down onto y =
// 0, enter = -5 / -1 = 5. A plane behind the origin returns false but leaves a negative `enter`.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = glm::dot(ray.direction, normal);
    float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-12f) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

} // namespace engine
