// The ice body: a rigid block from the collision mesh's triangles, chipped by drags and landings.
#include "games/elements_lab/creature/B2DIceBlob.h"

#include "games/elements_lab/creature/internal/BlobPhysics.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

namespace Zintra {

namespace BP = BlobPhysics;
using Api = GamesKit::Box2DApi;

namespace {

engine::Vector2 IceBodyPosition(B2Handle body) {
    B2Vec2 p{};
    Api::GetPosition(body, &p);
    return BP::V(p);
}

} // namespace

void B2DIceBlob::BuildMeshBlob(engine::Vector2 spawnPos) { BuildMeshBlob(spawnPos, BP::LabCameraExists()); }

// Checks world and mesh before touching the old block, so a failed call leaves an existing body as
// it was.
void B2DIceBlob::BuildMeshBlob(engine::Vector2 spawnPos, bool withShield) {
    const B2Handle world = BP::CurrentWorld();
    if (!world) {
        engine::Debug::LogError("The ice body has no physics world to build in; nothing is built");
        return;
    }
    if (!CollisionMesh) {
        engine::Debug::LogError("The ice body has no collision mesh; nothing is built");
        return;
    }
    if (centerBody) DestroyBlob();
    // Whole-number division: 36 vertices give 12, and 38 give 12 as well. The count only scales
    // the drag in StartDrag; the fixture slots are counted separately.
    Edges = static_cast<int>(CollisionMesh->vertices().size()) / 3;
    B2BodyDef def = BP::BodyDef(B2_DYNAMIC_BODY);
    def.position = BP::V(spawnPos);
    def.userData = BP::kBlobUserValue;
    def.gravityScale = 1.0f;
    centerBody = Api::CreateBody(world, def);
    B2ShapeDef shape = BP::ShapeDef(MaxDensity);
    shape.restitution = 0.1f;
    shape.friction = 0.2f;
    shape.groupIndex = -2;
    // One fixture slot per triangle (the index count / 3), whatever the vertex count.
    fixtuers = BP::AddMeshTriangles(centerBody, *CollisionMesh, 1.0f, 1.0f, shape, true).fixtures;
    // Extents are half sizes, so an extent of 1.5 gives a width of 3 and a shield radius of 1.5.
    Width = 2.0f * CollisionMesh->bounds().extents.x;
    tempBody = Api::CreateBody(world, def);
    mouseJoint = nullptr;
    if (withShield) {
        B2ShapeDef shield = BP::ShapeDef(0.0001f);
        shield.groupIndex = -2;
        shield.catogoryBits = ToyShield2CatogoryBits;
        shield.maskBits = ToyShield2MaskBits;
        Api::AddCircleShape(centerBody, 0.5f * Width, shield);
    }
    // Starts both positions alike so that the first step reports no movement.
    LastPos = Center = spawnPos;
}

void B2DIceBlob::FixedUpdate() { PhysicsStep(); }

void B2DIceBlob::PhysicsStep() {
    if (!centerBody || !BP::CurrentWorld()) return;
    // The position is read before Velocity is worked out, so Velocity covers the step just made.
    // It is old minus new and points against the motion.
    Center = IceBodyPosition(centerBody);
    Angle = Api::GetAngle(centerBody);
    LastFrameVelocity = Velocity;
    Velocity = LastPos - Center;
    LastPos = Center;
    if (mouseJoint) Api::MouseJointSetTarget(mouseJoint, BP::V(MouseTarget));
}

// The force is ignored: each reported landing costs the same 0.5, half of what a drag start costs.
// Deciding which landings are hard enough is up to the caller.
void B2DIceBlob::OnCollsion(const GamesKit::B2DCollisionData& data, float /*force*/) {
    const B2Vec2 p = data.WorldManifold.pointA;
    // Compares squared lengths, so this skips points closer than 0.00001 to the world origin.
    if (p.x * p.x + p.y * p.y < 1e-10f) return;
    if (OnIceHit) OnIceHit(BP::V(p), 0.5f, false);
}

engine::Vector3 B2DIceBlob::DestroyBlob() {
    const B2Handle world = BP::CurrentWorld();
    // The drag joint must go first, because Box2D would destroy it together with either of its
    // bodies and leave the handle stale.
    if (mouseJoint && world) Api::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
    engine::Vector2 c(0.0f);
    const bool hadCore = centerBody != nullptr;
    if (centerBody) {
        if (world) {
            c = IceBodyPosition(centerBody);
            Api::DestroyBody(world, centerBody);
        }
        centerBody = nullptr;
    }
    // The fixtures died with the body, so their handles must not outlive it.
    fixtuers.clear();
    if (tempBody) {
        if (world) Api::DestroyBody(world, tempBody);
        tempBody = nullptr;
    }
    return hadCore ? engine::Vector3(c.x, c.y, 0.0f) : engine::Vector3(0.0f);
}

void B2DIceBlob::OnDestroy() {
    // At scene teardown the world may already be gone; then nothing is left to destroy there.
    if (BP::CurrentWorld()) DestroyBlob();
}

void B2DIceBlob::StartDrag(engine::Vector2 pos) {
    if (BuildMode) return;
    // Tested before the hit is reported, so the ice isn't chipped by a drag that can't start.
    if (!centerBody || !tempBody || !BP::CurrentWorld()) return;
    if (OnIceHit) OnIceHit(pos, 1.0f, false);
    // A single push along +y, which acts in the next physics step only.
    Api::ApplyForceToCenter(centerBody, {0.0f, 20.0f});
    // The pull grows with both mass and triangle count: a mass of 2 and 12 Edges give 2400. With
    // Edges at 0 it would be 0.
    BP::StartBodyDrag(centerBody, tempBody, mouseJoint, pos, 1000.0f,
                      100.0f * BP::BodyMass(centerBody) * static_cast<float>(Edges));
}

void B2DIceBlob::StopDrag() { BP::StopBodyDrag(mouseJoint); }

void B2DIceBlob::PushBlob(engine::Vector2 /*normal*/, engine::Vector2 velocity, engine::Vector2 point) {
    BP::PushBody(centerBody, velocity, point);
}

// Adds to the velocity the block already has, so repeated calls build up; mass plays no part.
void B2DIceBlob::AddForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, GetForce() + force); }

engine::Vector2 B2DIceBlob::GetForce() { return BP::BodyVelocity(centerBody); }

float B2DIceBlob::GetMass() { return BP::BodyMass(centerBody); }

} // namespace Zintra
