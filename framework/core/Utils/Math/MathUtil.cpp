// MathUtil: the formulas.
#include "framework/core/Utils/Math/MathUtil.h"

#include "framework/core/internal/Random.h"

#include <cmath>
#include <random>

namespace VumoUtils {

using engine::Vector2;
using engine::Vector3;

Vector3 MathUtil::Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vector3 MathUtil::Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 MathUtil::BezierTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return -3.0f * u * u * p0 + (3.0f * u * u - 6.0f * u * t) * p1 + (6.0f * u * t - 3.0f * t * t) * p2 +
           3.0f * t * t * p3;
}

float MathUtil::SignedAngle(const Vector3& from, const Vector3& to) { return SignedAngle(from, to, Vector3(0, 0, 1)); }

float MathUtil::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& positiveAxis) {
    const Vector3 cross = glm::cross(from, to);
    if (cross == Vector3(0.0f)) return 0.0f;
    const double lengths = double(glm::length(from)) * double(glm::length(to));
    float angle = 0.0f;
    if (lengths >= 1e-15) {
        const double c = std::clamp(double(glm::dot(from, to)) / lengths, -1.0, 1.0);
        angle = static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
    }
    return glm::dot(positiveAxis, cross) < 0.0f ? -angle : angle;
}

float MathUtil::WrappedAngle(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r <= -180.0f) r += 360.0f;
    else if (r > 180.0f) r -= 360.0f;
    return r == 0.0f ? 0.0f : r;
}

float MathUtil::PositiveAngle(float degrees) { return WrappedAngle(degrees - 180.0f) + 180.0f; }

float MathUtil::WrappedPeriodic(float t, float period, float shift) {
    const float p = std::fabs(period);
    float r = std::fmod(t - shift, p);
    if (r <= -p / 2.0f) r += p;
    else if (r > p / 2.0f) r -= p;
    return r + shift;
}

Vector2 MathUtil::PolarToCartesian(const Polar& polar) {
    return {polar.Radius * std::cos(polar.Theta), polar.Radius * std::sin(polar.Theta)};
}

Polar MathUtil::CartesianToPolar(const Vector2& v) { return {std::sqrt(v.x * v.x + v.y * v.y), std::atan2(v.y, v.x)}; }

Vector3 MathUtil::SphericalToCartesian(const Spherical& s) { return SphericalToCartesian(s.Radius, s.Theta, s.Phi); }

Vector3 MathUtil::SphericalToCartesian(float r, float theta, float phi) {
    return {r * std::sin(phi) * std::cos(theta), r * std::sin(phi) * std::sin(theta), r * std::cos(phi)};
}

Spherical MathUtil::CartesianToSpherical(const Vector3& v) {
    const float length = glm::length(v);
    return {length, std::atan2(v.y, v.x), std::acos(v.z / length)};
}

float MathUtil::Gaussian01(float x) { return std::exp(-x * x / 2.0f) / SQRT_TWO_PI; }

float MathUtil::Gaussian(float mean, float standardDeviation, float x) {
    const float z = (x - mean) / standardDeviation;
    return std::exp(-z * z / 2.0f) / SQRT_TWO_PI / standardDeviation;
}

float MathUtil::RandomSign() { return std::bernoulli_distribution(0.5)(VumoCore::internal::Rng()) ? -1.0f : 1.0f; }

} // namespace VumoUtils
