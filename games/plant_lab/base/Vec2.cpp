// Vec2 and Vec3 bodies: the engine's random stream, and degrees turned into radians by the game's
// own factor.
#include "games/plant_lab/base/Vec2.h"

#include "engine/core/Random.h"

#include <cmath>

namespace Gruvio {

namespace {
constexpr float kVecDegToRad = 0.017453292f;
constexpr float kVecFullTurn = 6.2831855f;

float ClampVecComponent(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

// A distance in [minDist, range], then an angle in [0, a full turn].
void DrawDonutPoint(float range, float minDist, float& d, float& t) {
    d = engine::Random::Range(minDist, range);
    t = engine::Random::Range(0.0f, kVecFullTurn);
}
} // namespace

engine::Vector2 Vec2::Unit(float r) { return {std::sin(r), std::cos(r)}; }
engine::Vector2 Vec2::Unit(float r, float m) { return {m * std::sin(r), m * std::cos(r)}; }
engine::Vector2 Vec2::Unit(float r, float x, float y) { return {x * std::sin(r), y * std::cos(r)}; }
float Vec2::Angle(const engine::Vector2& v) { return std::atan2(v.y, v.x); }

engine::Vector2 Vec2::RandomRange(float a, float b) {
    const float x = engine::Random::Range(a, b);
    return {x, engine::Random::Range(a, b)};
}
engine::Vector2 Vec2::RandomRange(int a, int b) {
    const int x = engine::Random::Range(a, b);
    return {static_cast<float>(x), static_cast<float>(engine::Random::Range(a, b))};
}
engine::Vector2 Vec2::RandomRangeDonut(float range, float minDist) {
    float d = 0, t = 0;
    DrawDonutPoint(range, minDist, d, t);
    return {d * std::sin(t), d * std::cos(t)};
}

void Vec2::Rotate(engine::Vector2& v, float degrees) {
    const float a = degrees * kVecDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    v = {c * v.x - s * v.y, s * v.x + c * v.y};
}

engine::Vector3 Vec2::ComponentClamp(const engine::Vector2& a, const engine::Vector2& clamp) {
    return {ClampVecComponent(a.x, -clamp.x, clamp.x), ClampVecComponent(a.y, -clamp.y, clamp.y), 0.0f};
}

float Vec3::XZDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}
engine::Vector3 Vec3::AbsDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return {std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)};
}
engine::Vector3 Vec3::XZFromAngle(float degrees) {
    const float a = degrees * kVecDegToRad;
    return {std::sin(a), 0.0f, std::cos(a)};
}
engine::Vector3 Vec3::RandomRange(float a, float b) {
    const float x = engine::Random::Range(a, b);
    const float y = engine::Random::Range(a, b);
    return {x, y, engine::Random::Range(a, b)};
}
engine::Vector3 Vec3::RandomRange(int a, int b) {
    const int x = engine::Random::Range(a, b);
    const int y = engine::Random::Range(a, b);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(engine::Random::Range(a, b))};
}
engine::Vector3 Vec3::RandomRangeDonut(float range, float minDist) {
    float d = 0, t = 0;
    DrawDonutPoint(range, minDist, d, t);
    return {d * std::sin(t), 0.0f, d * std::cos(t)};
}
engine::Vector3 Vec3::ComponentClamp(const engine::Vector3& a, const engine::Vector3& clamp) {
    return {ClampVecComponent(a.x, -clamp.x, clamp.x), ClampVecComponent(a.y, -clamp.y, clamp.y),
            ClampVecComponent(a.z, -clamp.z, clamp.z)};
}

} // namespace Gruvio
