// Vec2 and Vec3: the small vector helpers of the world and animal code (flat offsets and distances
// in the ground plane, unit vectors by angle from the forward axis, random ranges and rings), and
// MathfExt's five-decimal turn. Random draws come from the engine's one seedable stream.
#pragma once

#include "games/kit/behaviour/Export.h"

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace GamesKit::Zuduze {

struct MathfExt {
    // A full turn to five decimals, as the authored motion expects (not the float nearest 2*pi).
    static constexpr float TAU = 6.28318f;
};

struct GAMES_KIT_BEHAVIOUR_API Vec2 {
    static engine::Vector2 New(const engine::Vector3& v) { return {v.x, v.y}; }
    // The unit vector at angle r (radians) measured from the y axis toward x: (sin r, cos r).
    static engine::Vector2 Unit(float r);
    static engine::Vector2 Unit(float r, float m);
    static engine::Vector2 Unit(float r, float x, float y);
    static float Angle(const engine::Vector2& v);
    // Two independent uniform draws in [a, b].
    static engine::Vector2 RandomRange(float a, float b);
    // Two independent integer draws from a up to but not including b.
    static engine::Vector2 RandomRange(int a, int b);
    static engine::Vector2 Mul(const engine::Vector2& a, const engine::Vector2& b) { return a * b; }
    static engine::Vector2 Swap(const engine::Vector2& v) { return {v.y, v.x}; }
    // A point at a uniform distance between minDist and range (either order) and a uniform angle.
    static engine::Vector2 RandomRangeDonut(float range, float minDist);
    static engine::Vector2 XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector3 XYZ(const engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
};

struct GAMES_KIT_BEHAVIOUR_API Vec3 {
    static engine::Vector3 New(const engine::Vector2& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 New(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 Uniform(float v) { return {v, v, v}; }
    static engine::Vector3 AddToZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static engine::Vector3 AddToY(engine::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    // The flat offset from `from` to `to` (y dropped).
    static engine::Vector3 FromTo(const engine::Vector3& from, const engine::Vector3& to) {
        return {to.x - from.x, 0.0f, to.z - from.z};
    }
    static engine::Vector3 UnitaryMul(const engine::Vector3& v, const engine::Vector3& w) { return v * w; }
    static engine::Vector2 XZ(const engine::Vector3& a) { return {a.x, a.z}; }
    // The distance in the ground plane, heights ignored.
    static float Distance(const engine::Vector3& a, const engine::Vector3& b);
    // (sin a, 0, cos a) for a heading of `angle` degrees.
    static engine::Vector3 FromAngle(float angle);
    static engine::Vector3 RandomRange(float a, float b);
    static engine::Vector3 RandomRange(int a, int b);
    static engine::Vector3 RandomRangeDonut(float range, float minDist);
    // One information line: the count, then each vector as "( x , y , z ) ".
    static void Print(const std::vector<engine::Vector3>& vectors);
    static std::string PrintText(const std::vector<engine::Vector3>& vectors);
};

} // namespace GamesKit::Zuduze
