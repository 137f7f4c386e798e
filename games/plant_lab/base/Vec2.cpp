// The plant lab's additions to the kit's Vec2 and Vec3: turns, clamps and absolute differences.
#include "games/plant_lab/base/Vec2.h"

#include <cmath>

namespace Gruvio {

namespace {
constexpr float kVecDegToRad = 0.017453292f;

float ClampVecComponent(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
} // namespace

void Vec2::Rotate(engine::Vector2& v, float degrees) {
    // Positive degrees turn x towards y: (1, 0) turned by 90 becomes about (0, 1).
    const float a = degrees * kVecDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    // Both components are computed from the old v before it is overwritten; assigning them one at
    // a time would feed the new x into y.
    v = {c * v.x - s * v.y, s * v.x + c * v.y};
}

engine::Vector3 Vec2::ComponentClamp(const engine::Vector2& a, const engine::Vector2& clamp) {
    // clamp holds half-extents around zero and should not be negative: (5, -3) with clamp (2, 4)
    // gives (2, -3, 0).
    return {ClampVecComponent(a.x, -clamp.x, clamp.x), ClampVecComponent(a.y, -clamp.y, clamp.y), 0.0f};
}

engine::Vector3 Vec3::AbsDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return {std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)};
}
engine::Vector3 Vec3::ComponentClamp(const engine::Vector3& a, const engine::Vector3& clamp) {
    return {ClampVecComponent(a.x, -clamp.x, clamp.x), ClampVecComponent(a.y, -clamp.y, clamp.y),
            ClampVecComponent(a.z, -clamp.z, clamp.z)};
}

} // namespace Gruvio
