// The creature bodies' shared physics helpers: the current world and mesh triangles as fixtures.
#include "games/elements_lab/creature/internal/BlobPhysics.h"

#include "games/elements_lab/kit/LabCamera.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

#include <string>
#include <utility>

namespace Zintra::BlobPhysics {

// Gives the creature's bodies their shared steps on raw physics handles: building collision
// triangles from a mesh, dragging by a mouse joint, and pushing or reading a body. The drag pair
// looks up the scene's world on each call, so a joint handle left over from a vanished world is
// merely cleared. The caller keeps that handle and passes it in to be filled or reset.
B2Handle CurrentWorld() {
    GamesKit::B2DWorld* world = GamesKit::B2DWorld::Instance();
    return world ? world->World() : nullptr;
}

bool LabCameraExists() { return static_cast<bool>(LabCamera::Instance()); }

MeshFixtures AddMeshTriangles(B2Handle body, const engine::Mesh& mesh, float sx, float sy, B2ShapeDef def,
                              bool reverse) {
    MeshFixtures out;
    if (mesh.subMeshCount() < 1) return out;
    const std::vector<engine::Vector3>& vertices = mesh.vertices();
    const std::vector<int> indices = mesh.GetTriangles(0);
    // Slots are laid out before the loop so that slot t / 3 stays with its triangle even after a
    // refusal: nine indices with a bad middle triangle give fixture, null, fixture.
    out.fixtures.assign(indices.size() / 3, nullptr);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        B2Vec2 p[3];
        bool inRange = true;
        for (int k = 0; k < 3; ++k) {
            const int index = indices[t + k];
            if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
                inRange = false;
                break;
            }
            p[k] = {sx * vertices[index].x, sy * vertices[index].y};
        }
        if (!inRange || !SoundTriangle(p[0], p[1], p[2])) {
            ++out.refused;
            continue;
        }
        if (reverse) {
            std::swap(p[0], p[2]);
        } else if ((p[0].x - p[1].x) * (p[1].y - p[2].y) - (p[0].y - p[1].y) * (p[1].x - p[2].x) < 0.0f) {
            // A negative cross product of the two edges means clockwise: (0,0), (0,1), (1,0) gives
            // -1 and goes in as (1,0), (0,1), (0,0). A mirroring scale is corrected here too.
            std::swap(p[0], p[2]);
        }
        out.fixtures[t / 3] = Box2DApi::AddPolygonShape(body, p, 3, def);
    }
    if (out.refused > 0)
        engine::Debug::LogWarning("A creature body skipped " + std::to_string(out.refused) +
                                  " degenerate or welded triangles of its mesh");
    return out;
}

void StopBodyDrag(B2Handle& joint) {
    if (!joint) return;
    if (const B2Handle world = CurrentWorld()) Box2DApi::DestroyJoint(world, joint);
    joint = nullptr;
}

void StartBodyDrag(B2Handle body, B2Handle anchor, B2Handle& joint, engine::Vector2 at, float maxForce,
                   float frequencyHz) {
    const B2Handle world = CurrentWorld();
    if (!body || !anchor || !world) return;
    // The old joint goes first, as its handle is about to be overwritten; the return above leaves
    // a running drag as it was.
    if (joint) StopBodyDrag(joint);
    Box2DApi::SetAwake(body, true);
    B2MouseJointDef def{};
    def.bodyA = anchor;
    def.bodyB = body;
    def.collideConnected = true;
    def.target = V(at);
    def.maxForce = maxForce;
    def.frequencyHz = frequencyHz;
    def.dampingRatio = 600.0f;
    joint = Box2DApi::CreateMouseJoint(world, def);
}

void PushBody(B2Handle body, engine::Vector2 velocity, engine::Vector2 point) {
    // The impulse ignores mass: velocity 10 gives impulse 2, which changes the speed of a body of
    // mass 4 by 0.5.
    if (body) Box2DApi::ApplyLinearImpulse(body, V(0.2f * velocity), V(point));
}

void SetBodyVelocity(B2Handle body, engine::Vector2 velocity) {
    if (body) Box2DApi::SetLinearVelocity(body, V(velocity));
}

engine::Vector2 BodyVelocity(B2Handle body) {
    if (!body) return engine::Vector2(0.0f);
    B2Vec2 v{};
    Box2DApi::GetLinearVelocity(body, &v);
    return V(v);
}

float BodyMass(B2Handle body) { return body ? Box2DApi::GetMass(body) : 0.0f; }

} // namespace Zintra::BlobPhysics
