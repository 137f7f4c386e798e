// What the creature's bodies need of the 2-D physics: the current world, the definition records
// with their defaults, vector conversions, the triangle test that keeps degenerate triangles away
// from the library, and the library's entries under their own names and argument order.
#pragma once

#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Math.h"

#include <cmath>
#include <vector>

namespace engine {
class Mesh;
}

namespace Zintra::BlobPhysics {

// Collision user values of the creature's bodies.
inline constexpr int32_t kBlobUserValue = 101;
inline constexpr int32_t kBlobTriggerUserValue = 102;

// The current scene's physics world; null when there is none (or it was destroyed).
B2Handle CurrentWorld();
// Whether the current scene has a lab camera.
bool LabCameraExists();

// The triangles of a mesh's first sub-mesh as polygon fixtures on a body, vertices scaled by
// (sx, sy): one slot per triangle, null for a triangle that is degenerate or welded (it never
// reaches the library; `refused` counts them). Each triangle goes in as reversed, vertex of
// index i + 2 first, when `reverse` is set, else turned counter-clockwise.
struct MeshFixtures {
    std::vector<B2Handle> fixtures;
    int refused = 0;
};
MeshFixtures AddMeshTriangles(B2Handle body, const engine::Mesh& mesh, float sx, float sy, B2ShapeDef def,
                              bool reverse);

inline B2Vec2 V(engine::Vector2 v) { return {v.x, v.y}; }
inline engine::Vector2 V(B2Vec2 v) { return {v.x, v.y}; }

// A new body definition: awake, may sleep, active, rotation free, no bullet, gravity scale 1.
inline B2BodyDef BodyDef(B2BodyType type) { return GamesKit::MakeBodyDef(type); }
// A new shape definition: restitution 0, friction 0.2, no sensor, category 1, every mask bit.
inline B2ShapeDef ShapeDef(float density) { return GamesKit::MakeShapeDef(density); }

// Whether three points make a triangle the physics can hold: finite, no two welded together
// (closer than the library's weld distance of 0.0025 units) and enclosing an area.
inline bool SoundTriangle(B2Vec2 a, B2Vec2 b, B2Vec2 c) {
    for (const B2Vec2& p : {a, b, c})
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    auto d2 = [](B2Vec2 p, B2Vec2 q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    const float weld = 0.0025f * 0.0025f;
    if (d2(a, b) < weld || d2(b, c) < weld || d2(a, c) < weld) return false;
    const float area2 = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return std::fabs(area2) > 2.5e-4f;
}

// The library's entries the bodies call, through the games' one door to it.
using GamesKit::Box2DApi;

// One rigid body of the creature (the gas core, the mesh body, the ice block), moved the ways each
// of them is: dragged by a mouse joint from its anchor body toward the finger (the joint replaces
// `joint`; nothing without body, anchor or world), let go, pushed by an impulse of 0.2 times the
// velocity at a point, its velocity set or read, its mass read. A null body does nothing and
// answers zero.
void StartBodyDrag(B2Handle body, B2Handle anchor, B2Handle& joint, engine::Vector2 at, float maxForce,
                   float frequencyHz);
void StopBodyDrag(B2Handle& joint);
void PushBody(B2Handle body, engine::Vector2 velocity, engine::Vector2 point);
void SetBodyVelocity(B2Handle body, engine::Vector2 velocity);
engine::Vector2 BodyVelocity(B2Handle body);
float BodyMass(B2Handle body);

} // namespace Zintra::BlobPhysics
