// The mesh body: a rigid body from the shape mesh's triangles, its shield, its drag with the
// heavier fall after a throw, and its per-step record, spin friction and fixture upkeep.
#include "games/elements_lab/creature/B2DMeshBlob.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/internal/BlobPhysics.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Zintra {

namespace BP = BlobPhysics;
using Api = GamesKit::Box2DApi;

namespace {

// The creature's parts share this group, so they never collide with each other.
constexpr int32_t kMeshBlobGroup = -2;
// The shield circle weighs next to nothing.
constexpr float kShieldDensity = 0.0001f;

engine::Vector2 MeshBodyPosition(B2Handle body) {
    B2Vec2 p{};
    Api::GetPosition(body, &p);
    return BP::V(p);
}

} // namespace

void B2DMeshBlob::BuildMeshBlob(const BlobDescription& description, engine::Vector2 spawnPos, float spawnAngle) {
    BuildMeshBlob(description.GetShapeMesh(), description.MeshScale, description.RotationFriction,
                  description.SuperHeavyness, spawnPos, spawnAngle);
}

// Both checks come before the old body is destroyed, so a call without a world or mesh keeps the
// current body. On success the old body is replaced.
void B2DMeshBlob::BuildMeshBlob(const engine::Ref<engine::Mesh>& shapeMesh, float meshScale, float rotationFriction_,
                                float superHeavyness, engine::Vector2 spawnPos, float spawnAngle) {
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
    rotationFriction = rotationFriction_;
    Edges = static_cast<int>(shapeMesh->vertices().size() / 3);
    // Must be set before the body definition below, since ThrownGravityScale() reads it.
    SuperHeavyness = superHeavyness;

    B2BodyDef def = BP::BodyDef(B2_DYNAMIC_BODY);
    def.position = BP::V(spawnPos);
    def.angle = spawnAngle;
    def.fixedRotation = false;
    def.userData = BP::kBlobUserValue;
    def.gravityScale = ThrownGravityScale();
    centerBody = Api::CreateBody(world, def);
    // The heavier fall waits for the first throw.
    Api::SetGravityScale(centerBody, 1.0f);

    B2ShapeDef shape = BP::ShapeDef(MaxDensity);
    shape.restitution = Restitution;
    shape.friction = Friction;
    shape.groupIndex = kMeshBlobGroup;
    // The same scale is used for x and y, so the shape keeps its proportions. Slots may be null,
    // and any loop over them has to check.
    fixtuers = BP::AddMeshTriangles(centerBody, *shapeMesh, meshScale, meshScale, shape, true).fixtures;
    Width = 2.0f * shapeMesh->bounds().extents.x;

    tempBody = Api::CreateBody(world, def);
    Api::SetGravityScale(tempBody, 1.0f);
    mouseJoint = nullptr;

    // Cleared first so that a rebuild without a lab camera doesn't keep the handle of a fixture
    // that died with the old body.
    shieldFixture = nullptr;
    if (BP::LabCameraExists()) {
        B2ShapeDef shield = BP::ShapeDef(kShieldDensity);
        shield.groupIndex = kMeshBlobGroup;
        shield.catogoryBits = ToyShield2CatogoryBits;
        shield.maskBits = ToyShield2MaskBits;
        // Kept apart from fixtuers, so the per-step upkeep doesn't overwrite the shield's tiny
        // density with the triangles' values.
        shieldFixture = Api::AddCircleShape(centerBody, Width / 2.0f, shield);
    }
    // Equal positions give a Velocity of zero at the first step, even after a rebuild somewhere
    // else.
    LastPos = Center = spawnPos;
    Angle = spawnAngle;
}

void B2DMeshBlob::FixedUpdate() { PhysicsStep(); }

void B2DMeshBlob::PhysicsStep() {
    if (!centerBody || !BP::CurrentWorld()) return;
    Center = MeshBodyPosition(centerBody);
    Angle = Api::GetAngle(centerBody);
    LastFrameVelocity = Velocity;
    // Movement over one step as old minus new, so it points backwards: going from x = 2 to 2.5
    // gives -0.5. LastPos may be updated only after this.
    Velocity = LastPos - Center;
    LastPos = Center;
    if (rotationFriction != 0.0f) {
        const float omega = Api::GetAngularVelocity(centerBody);
        // With a friction of 0.1 a spin of 10 becomes 9, then 8.1. A friction of 1 stops the spin
        // at once, and 0 skips the write altogether.
        Api::SetAngularVelocity(centerBody, omega - omega * rotationFriction);
    }
    // (a mesh of fewer than three vertices builds no triangle; its count never divides)
    const float density = MaxDensity / static_cast<float>(std::max(Edges, 1));
    // Written again at each step, so changes to Restitution, Friction or MaxDensity reach a body
    // that is already built. The density is shared out among the triangles: a MaxDensity of 12
    // over 6 Edges gives each 2, in place of the full value used at build time.
    for (B2Handle fixture : fixtuers) {
        if (!fixture) continue;
        Api::SetRestitution(fixture, Restitution);
        Api::SetFriction(fixture, Friction);
        Api::SetDensity(fixture, density);
    }
    if (mouseJoint) Api::MouseJointSetTarget(mouseJoint, BP::V(MouseTarget));
}

// Needs no world check of its own, because DestroyBlob tests the world before each call into it.
void B2DMeshBlob::OnDestroy() { DestroyBlob(); }

engine::Vector3 B2DMeshBlob::DestroyBlob() {
    const B2Handle world = BP::CurrentWorld();
    if (mouseJoint && world) Api::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
    engine::Vector2 c(0.0f);
    // Set only when the position was really read, so a body whose world is gone returns zero.
    bool measured = false;
    if (centerBody) {
        if (world) {
            c = MeshBodyPosition(centerBody);
            measured = true;
            Api::DestroyBody(world, centerBody);
        }
        centerBody = nullptr;
    }
    // Destroying the body freed its fixtures, the shield included; PhysicsStep must not find the
    // old handles.
    fixtuers.clear();
    shieldFixture = nullptr;
    if (tempBody) {
        if (world) Api::DestroyBody(world, tempBody);
        tempBody = nullptr;
    }
    return measured ? engine::Vector3(c.x, c.y, 0.0f) : engine::Vector3(0.0f);
}

void B2DMeshBlob::StartDrag(engine::Vector2 pos) {
    if (BuildMode || !centerBody) return;
    // Takes back the heavier fall left by an earlier throw, so the body hangs on the drag with
    // normal weight.
    Api::SetGravityScale(centerBody, 1.0f);
    const float m = BP::BodyMass(centerBody);
    // Scales with mass and triangle count: a mass of 2 and 10 Edges give 2000. Edges is 0 for a
    // mesh of fewer than three vertices, and so is the pull.
    BP::StartBodyDrag(centerBody, tempBody, mouseJoint, pos, 1000.0f, m * 100.0f * static_cast<float>(Edges));
}

void B2DMeshBlob::StopDrag() {
    // A stop without a drag must change nothing; otherwise it would switch on the heavier fall for
    // a body that was never thrown.
    if (!mouseJoint) return;
    BP::StopBodyDrag(mouseJoint);
    // Letting go counts as the throw, however slow the body is. A SuperHeavyness of 0.5 gives a
    // gravity scale of 3, and 0 leaves it at 1. It lasts until the next drag or build.
    if (centerBody && BP::CurrentWorld()) Api::SetGravityScale(centerBody, ThrownGravityScale());
}

void B2DMeshBlob::PushBlob(engine::Vector2 /*normal*/, engine::Vector2 velocity, engine::Vector2 point) {
    BP::PushBody(centerBody, velocity, point);
}

// Replaces the current velocity instead of pushing the body, so whatever motion it had is lost;
// AddForce keeps it.
void B2DMeshBlob::ApplyForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, force); }

void B2DMeshBlob::AddForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, GetForce() + force); }

engine::Vector2 B2DMeshBlob::GetForce() { return BP::BodyVelocity(centerBody); }

float B2DMeshBlob::GetMass() { return BP::BodyMass(centerBody); }

} // namespace Zintra
