// The mesh body: a rigid body from the shape mesh's triangles, its drag and its per-step record.
#include "games/elements_lab/creature/B2DMeshBlob.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/internal/BlobPhysics.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

namespace Zintra {

namespace BP = BlobPhysics;
using Api = GamesKit::Box2DApi;

namespace {

engine::Vector2 MeshBodyPosition(B2Handle body) {
    B2Vec2 p{};
    Api::GetPosition(body, &p);
    return BP::V(p);
}

} // namespace

void B2DMeshBlob::BuildMeshBlob(const BlobDescription& description, engine::Vector2 spawnPos, float spawnAngle) {
    BuildMeshBlob(description.GetShapeMesh(), description.MeshScale, description.RotationFriction, spawnPos,
                  spawnAngle);
}

void B2DMeshBlob::BuildMeshBlob(const engine::Ref<engine::Mesh>& shapeMesh, float meshScale, float rotationFriction,
                                engine::Vector2 spawnPos, float spawnAngle) {
    const B2Handle world = BP::CurrentWorld();
    if (!world) {
        engine::Debug::LogError("The mesh body has no physics world to build in; nothing is built");
        return;
    }
    if (!shapeMesh) {
        engine::Debug::LogError("The mesh body's element has no shape mesh; nothing is built");
        return;
    }
    if (centerBody) DestroyBlob();
    B2BodyDef def = BP::BodyDef(B2_DYNAMIC_BODY);
    def.position = BP::V(spawnPos);
    def.angle = spawnAngle;
    def.angularDamping = rotationFriction;
    def.userData = BP::kBlobUserValue;
    centerBody = Api::CreateBody(world, def);
    B2ShapeDef shape = BP::ShapeDef(MaxDensity);
    shape.restitution = Restitution;
    shape.friction = Friction;
    fixtures = BP::AddMeshTriangles(centerBody, *shapeMesh, meshScale, meshScale, shape, false).fixtures;
    Width = 2.0f * shapeMesh->bounds().extents.x * meshScale;
    def.angle = 0.0f;
    tempBody = Api::CreateBody(world, def);
    mouseJoint = nullptr;
    LastPos = Center = spawnPos;
    Angle = spawnAngle;
}

void B2DMeshBlob::FixedUpdate() { PhysicsStep(); }

void B2DMeshBlob::PhysicsStep() {
    if (!centerBody || !BP::CurrentWorld()) return;
    Center = MeshBodyPosition(centerBody);
    Angle = Api::GetAngle(centerBody);
    LastFrameVelocity = Velocity;
    Velocity = LastPos - Center;
    LastPos = Center;
    if (mouseJoint) Api::MouseJointSetTarget(mouseJoint, BP::V(MouseTarget));
}

engine::Vector3 B2DMeshBlob::DestroyBlob() {
    const B2Handle world = BP::CurrentWorld();
    if (mouseJoint && world) Api::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
    engine::Vector2 c(0.0f);
    const bool hadCore = centerBody != nullptr;
    if (centerBody) {
        if (world) {
            c = MeshBodyPosition(centerBody);
            Api::DestroyBody(world, centerBody);
        }
        centerBody = nullptr;
    }
    fixtures.clear();
    if (tempBody) {
        if (world) Api::DestroyBody(world, tempBody);
        tempBody = nullptr;
    }
    return hadCore ? engine::Vector3(c.x, c.y, 0.0f) : engine::Vector3(0.0f);
}

void B2DMeshBlob::StartDrag(engine::Vector2 pos) {
    if (BuildMode) return;
    BP::StartBodyDrag(centerBody, tempBody, mouseJoint, pos, 1000.0f, 100.0f * BP::BodyMass(centerBody));
}

void B2DMeshBlob::StopDrag() { BP::StopBodyDrag(mouseJoint); }

void B2DMeshBlob::PushBlob(engine::Vector2 /*normal*/, engine::Vector2 velocity, engine::Vector2 point) {
    BP::PushBody(centerBody, velocity, point);
}

void B2DMeshBlob::ApplyForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, force); }

void B2DMeshBlob::AddForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, GetForce() + force); }

engine::Vector2 B2DMeshBlob::GetForce() { return BP::BodyVelocity(centerBody); }

float B2DMeshBlob::GetMass() { return BP::BodyMass(centerBody); }

} // namespace Zintra
