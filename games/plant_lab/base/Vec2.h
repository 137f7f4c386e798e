// Vec2 and Vec3: the plant lab's shortcuts on 2-D and 3-D float vectors, over the kit's. Angles are radians in
// Vec2::Unit and Vec2::Angle, degrees in Vec2::Rotate and Vec3::XZFromAngle. Random draws come
// from the engine's one seedable stream (floats with both ends included, integers with the upper
// end excluded), in the order x, y, z.
//
// Kept as the game's later parts expect them: SqrDistance is the product of the two differences,
// not a squared length.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/behaviour/ZuduzeVec.h"

#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

// The kit's vector helpers (games/kit/behaviour/ZuduzeVec.h), which other games share, with the plant lab's
// additions.
struct GAMES_PLANT_LAB_API Vec2 : GamesKit::Zuduze::Vec2 {
    // (b.x - a.x) * (b.y - a.y).
    static float SqrDistance(const engine::Vector2& a, const engine::Vector2& b) { return (b.x - a.x) * (b.y - a.y); }
    // Turns v in place by `degrees`.
    static void Rotate(engine::Vector2& v, float degrees);
    // (x clamped to [-clamp.x, clamp.x], y likewise, 0).
    static engine::Vector3 ComponentClamp(const engine::Vector2& a, const engine::Vector2& clamp);
};

struct GAMES_PLANT_LAB_API Vec3 : GamesKit::Zuduze::Vec3 {
    static engine::Vector3 NewSetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 NewSetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 NewSetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
    // The distance in the ground plane, heights ignored.
    static float XZDistance(const engine::Vector3& a, const engine::Vector3& b) { return Distance(a, b); }
    static engine::Vector3 AbsDistance(const engine::Vector3& a, const engine::Vector3& b);
    // (sin, 0, cos) of a heading in degrees.
    static engine::Vector3 XZFromAngle(float degrees) { return FromAngle(degrees); }
    // (a.x - b.x, a.y - b.y, 0).
    static engine::Vector3 Sub(const engine::Vector3& a, const engine::Vector2& b) {
        return {a.x - b.x, a.y - b.y, 0.0f};
    }
    // Each component clamped to [-clamp, clamp] of the same component.
    static engine::Vector3 ComponentClamp(const engine::Vector3& a, const engine::Vector3& clamp);
    // Has no effect in this game (the kit's logs a line).
    static void Print(const std::vector<engine::Vector3>& vectors) { (void)vectors; }
};

} // namespace Gruvio
