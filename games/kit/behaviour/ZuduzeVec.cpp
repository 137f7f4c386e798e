// Vec2 and Vec3 bodies: the draws come from engine::Random, the game's one seedable stream.
#include "games/kit/behaviour/ZuduzeVec.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <cmath>
#include <sstream>

namespace GamesKit::Zuduze {

namespace {
// Supplies the trigonometry, random draws and text output behind the vector helpers. Unit vectors
// put the sine on x and the cosine on the second axis, so angle 0 points along y in 2D and along z
// in the ground plane. The ring draws share one helper, and each random function takes its numbers
// from the engine's stream in a fixed order, which is what makes a seed repeat the same vectors.
constexpr float kVecTwoPi = 6.28318530718f;

// A uniform distance between the two bounds (either order) and a uniform angle.
void DrawDonut(float range, float minDist, float& d, float& t) {
    // The distance is drawn before the angle; swapping the two would change every ring point that
    // a given seed produces.
    d = engine::Random::Range(minDist, range);
    t = engine::Random::Range(0.0f, kVecTwoPi);
}
} // namespace

engine::Vector2 Vec2::Unit(float r) { return {std::sin(r), std::cos(r)}; }
engine::Vector2 Vec2::Unit(float r, float m) { return {m * std::sin(r), m * std::cos(r)}; }
// The two factors stretch the axes separately: angle pi with x 2 and y 5 gives (0, -5).
engine::Vector2 Vec2::Unit(float r, float x, float y) { return {x * std::sin(r), y * std::cos(r)}; }
// Measured from the x axis toward y, unlike the angle Unit takes: (0, 1) gives pi/2 here, while
// Unit(0) returns (0, 1).
float Vec2::Angle(const engine::Vector2& v) { return std::atan2(v.y, v.x); }

engine::Vector2 Vec2::RandomRange(float a, float b) {
    const float x = engine::Random::Range(a, b);
    return {x, engine::Random::Range(a, b)};
}
engine::Vector2 Vec2::RandomRange(int a, int b) {
    // Both draws stay integers until the end, so bounds 2 and 5 give only 2, 3 or 4.
    const int x = engine::Random::Range(a, b);
    return {float(x), float(engine::Random::Range(a, b))};
}
engine::Vector2 Vec2::RandomRangeDonut(float range, float minDist) {
    float d = 0, t = 0;
    DrawDonut(range, minDist, d, t);
    return {d * std::sin(t), d * std::cos(t)};
}

float Vec3::Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}
engine::Vector3 Vec3::FromAngle(float angle) {
    // Degrees become radians here: 90 turns into about 1.5708, which gives (1, 0, 0).
    const float a = angle * (kVecTwoPi / 360.0f);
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
    return {float(x), float(y), float(engine::Random::Range(a, b))};
}
engine::Vector3 Vec3::RandomRangeDonut(float range, float minDist) {
    float d = 0, t = 0;
    DrawDonut(range, minDist, d, t);
    return {d * std::sin(t), 0.0f, d * std::cos(t)};
}

// An empty list still gives the count line, "Vectors: 0" and a line break, and each vector leaves
// a trailing space.
std::string Vec3::PrintText(const std::vector<engine::Vector3>& vectors) {
    std::ostringstream out;
    out << "Vectors: " << vectors.size() << "\n";
    for (const auto& v : vectors) out << "( " << v.x << " , " << v.y << " , " << v.z << " ) ";
    return out.str();
}
void Vec3::Print(const std::vector<engine::Vector3>& vectors) { engine::Debug::Log(PrintText(vectors)); }

} // namespace GamesKit::Zuduze
