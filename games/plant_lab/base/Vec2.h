// Vec2 and Vec3: the plant lab's shortcuts on 2-D and 3-D float vectors. Angles are radians in
// Vec2::Unit and Vec2::Angle, degrees in Vec2::Rotate and Vec3::XZFromAngle. Random draws come
// from the engine's one seedable stream (floats with both ends included, integers with the upper
// end excluded), in the order x, y, z.
//
// Kept as the game's later parts expect them: SqrDistance is the product of the two differences,
// not a squared length.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API Vec2 {
    static engine::Vector2 New(const engine::Vector3& v) { return {v.x, v.y}; }
    // (sin r, cos r): the unit vector at r radians from the y axis toward x.
    static engine::Vector2 Unit(float r);
    static engine::Vector2 Unit(float r, float m);
    static engine::Vector2 Unit(float r, float x, float y);
    // atan2(y, x).
    static float Angle(const engine::Vector2& v);
    static engine::Vector2 RandomRange(float a, float b);
    static engine::Vector2 RandomRange(int a, int b);
    static engine::Vector2 Mul(const engine::Vector2& a, const engine::Vector2& b) { return a * b; }
    static engine::Vector2 Swap(const engine::Vector2& v) { return {v.y, v.x}; }
    // A distance in [minDist, range], then an angle: (d sin t, d cos t).
    static engine::Vector2 RandomRangeDonut(float range, float minDist);
    static engine::Vector2 XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector3 XYZ(const engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
    // (b.x - a.x) * (b.y - a.y).
    static float SqrDistance(const engine::Vector2& a, const engine::Vector2& b) { return (b.x - a.x) * (b.y - a.y); }
    // Turns v in place by `degrees`.
    static void Rotate(engine::Vector2& v, float degrees);
    // (x clamped to [-clamp.x, clamp.x], y likewise, 0).
    static engine::Vector3 ComponentClamp(const engine::Vector2& a, const engine::Vector2& clamp);
};

struct GAMES_PLANT_LAB_API Vec3 {
    static engine::Vector3 New(const engine::Vector2& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 NewSetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 NewSetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 NewSetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 Uniform(float f) { return {f, f, f}; }
    static engine::Vector3 AddToY(engine::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vector3 AddToZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    // The horizontal difference (y dropped).
    static engine::Vector3 FromTo(const engine::Vector3& from, const engine::Vector3& to) {
        return {to.x - from.x, 0.0f, to.z - from.z};
    }
    static engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector2 XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static float XZDistance(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 AbsDistance(const engine::Vector3& a, const engine::Vector3& b);
    // (sin, 0, cos) of a heading in degrees.
    static engine::Vector3 XZFromAngle(float degrees);
    static engine::Vector3 RandomRange(float a, float b);
    static engine::Vector3 RandomRange(int a, int b);
    static engine::Vector3 RandomRangeDonut(float range, float minDist);
    // (a.x - b.x, a.y - b.y, 0).
    static engine::Vector3 Sub(const engine::Vector3& a, const engine::Vector2& b) {
        return {a.x - b.x, a.y - b.y, 0.0f};
    }
    // Each component clamped to [-clamp, clamp] of the same component.
    static engine::Vector3 ComponentClamp(const engine::Vector3& a, const engine::Vector3& clamp);
    // Has no effect.
    static void Print(const std::vector<engine::Vector3>& vectors) { (void)vectors; }
};

} // namespace Gruvio
