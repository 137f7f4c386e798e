// The ring soft body: building the ring, its per-step upkeep (velocity, upright core, springs that
// stiffen with fast bones, bone angles, sensor), the drag joint and the sticky joints.
#include "games/elements_lab/creature/B2DBlob.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/internal/BlobPhysics.h"
#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zintra {

namespace BP = BlobPhysics;
using Api = GamesKit::Box2DApi;

namespace {

engine::Vector2 RingBodyPosition(B2Handle body) {
    B2Vec2 p{};
    Api::GetPosition(body, &p);
    return BP::V(p);
}

} // namespace

void B2DBlob::BuildBlob(const BlobDescription& description, const std::vector<engine::Vector2>& shapePath,
                        engine::Vector2 spawnPos) {
    BuildBlob(description.Edges, description.Width, description.Height, description.Core, shapePath, spawnPos);
}

// Builds the core first, then the sensor, the bones and their joints. Outline points are offsets
// from spawnPos, one per bone, and points beyond the bone count are ignored. An existing ring is
// destroyed before the outline is checked, so a build refused for its outline leaves no ring at
// all.
void B2DBlob::BuildBlob(int edges, float width, float height, float core, const std::vector<engine::Vector2>& shapePath,
                        engine::Vector2 spawnPos) {
    const B2Handle world = BP::CurrentWorld();
    if (!world) {
        engine::Debug::LogError("The ring body has no physics world to build in; nothing is built");
        return;
    }
    if (centerBolbBone) DestroyBlob();
    // The count is limited twice: 30 edges become 24 here, and an outline of 10 points then brings
    // them down to 10.
    int n = std::clamp(edges, kMinBones, kMaxBones);
    if (n != edges)
        engine::Debug::LogWarning("The ring body takes " + std::to_string(n) + " bones instead of " +
                                  std::to_string(edges) + " (between 3 and 24)");
    if (static_cast<int>(shapePath.size()) < n) {
        // n is at least 3 by now, so an outline too short for a ring always reaches this test.
        if (shapePath.size() < static_cast<size_t>(kMinBones)) {
            engine::Debug::LogError("The ring body's outline has fewer than 3 points; nothing is built");
            return;
        }
        engine::Debug::LogWarning("The ring body's outline has " + std::to_string(shapePath.size()) + " points for " +
                                  std::to_string(n) + " bones; it takes one bone per point");
        n = static_cast<int>(shapePath.size());
    }
    // The smaller side sets the round parts: with 2 x 3 and a core of 0.5, r is 2, the core's
    // radius 1, the shields' 3 and 2 and the sensor's 2.
    const float r = std::min(width, height);

    BoneCount = n;
    Core = core;
    blobBones.assign(n, nullptr);
    centerJoints.assign(n, nullptr);
    pairJoints.assign(n, nullptr);

    // The core: a bullet circle colliding normally, with its two shields.
    centerBolbBone = CircleBody(spawnPos, r * Core, Core * MaxDensity, false, true);
    // PhysicsStep sets the core's density to DensityScale x MaxDensity, which gives the value it
    // was created with as long as MaxDensity stays the same.
    centerBolbBone->DensityScale = Core;
    B2ShapeDef shield = BP::ShapeDef(0.0001f);
    // Box2D never lets shapes with the same negative group collide, so shields ignore one another.
    // Both hang on the core's body, and their tiny density adds next to nothing to its mass.
    shield.groupIndex = -2;
    shield.catogoryBits = ToyShieldCatogoryBits;
    shield.maskBits = ToyShieldMaskBits;
    Api::AddCircleShape(centerBolbBone->Body, 1.5f * r, shield);
    shield.catogoryBits = ToyShield2CatogoryBits;
    shield.maskBits = ToyShield2MaskBits;
    Api::AddCircleShape(centerBolbBone->Body, r, shield);

    // The sensor that follows the ring's centre.
    triggerBolbBone = std::make_shared<B2BlobBone>();
    B2BodyDef sensorDef = BP::BodyDef(B2_DYNAMIC_BODY);
    sensorDef.position = BP::V(spawnPos);
    // The sensor neither turns nor falls by itself; PhysicsStep places it on the ring's centre.
    sensorDef.fixedRotation = true;
    sensorDef.userData = BP::kBlobTriggerUserValue;
    sensorDef.gravityScale = 0.0f;
    triggerBolbBone->Body = Api::CreateBody(world, sensorDef);
    B2ShapeDef sensor = BP::ShapeDef(1.0f);
    sensor.sensor = true;
    sensor.restitution = Restitution;
    sensor.friction = Friction;
    triggerBolbBone->Fixture = Api::AddCircleShape(triggerBolbBone->Body, r, sensor);
    triggerBolbBone->Radius = r;
    triggerBolbBone->SpawnPos = spawnPos;

    // The ring bones, each on a spring from the core and hinged to the one before.
    for (int i = 0; i < n; ++i) {
        const engine::Vector2 p = shapePath[i];
        // The neighbours wrap around: with 12 bones, bone 0 has point 11 before it and bone 11 has
        // point 0 after it.
        const engine::Vector2 prev = shapePath[(i + n - 1) % n];
        const engine::Vector2 next = shapePath[(i + 1) % n];
        // The radius follows the spacing: neighbours 1 and 1.5 away give 0.2 x 2.5 = 0.5, while
        // two at 0.3 would give 0.12 and are raised to 0.2.
        const float radius = std::max(0.2f * (glm::length(p - prev) + glm::length(p - next)), 0.2f);
        blobBones[i] = CircleBody(spawnPos + p, radius, (1.0f - radius) * MaxDensity, true, false);

        B2DistanceJointDef spring{};
        spring.bodyA = centerBolbBone->Body;
        spring.bodyB = blobBones[i]->Body;
        spring.collideConnected = true;
        // The spring starts on the core's side at the outline point scaled by Core. For p = (2, 0)
        // and Core 0.5 that is (1, 0), and the rest length is 1, the distance at spawn, so the
        // ring begins without tension.
        spring.localAnchorA = BP::V(p * Core);
        spring.localAnchorB = {0.0f, 0.0f};
        spring.length = glm::length(spawnPos + p * Core - (spawnPos + p));
        spring.frequencyHz = BlobStrength;
        spring.dampingRatio = BlobDamping;
        centerJoints[i] = Api::CreateDistanceJoint(world, spring);
        if (i > 0) pairJoints[i] = Hinge(*blobBones[i], *blobBones[i - 1]);
    }
    // The hinge that closes the ring has to wait for the last bone, which does not exist yet when
    // bone 0 is made.
    pairJoints[0] = Hinge(*blobBones[0], *blobBones[n - 1]);
}

// Makes one circle body with its spawn record. With nonCollide it gets the ring bones' filter,
// otherwise the core's. It does not check the world; BuildBlob has done so.
std::shared_ptr<B2BlobBone> B2DBlob::CircleBody(engine::Vector2 pos, float radius, float density, bool nonCollide,
                                                bool bullet) {
    auto bone = std::make_shared<B2BlobBone>();
    B2BodyDef def = BP::BodyDef(B2_DYNAMIC_BODY);
    def.position = BP::V(pos);
    def.bullet = bullet;
    def.userData = BP::kBlobUserValue;
    bone->Body = Api::CreateBody(BP::CurrentWorld(), def);
    B2ShapeDef shape = BP::ShapeDef(density);
    shape.restitution = Restitution;
    shape.friction = Friction;
    if (nonCollide) {
        // The shared negative group keeps ring bones from colliding with one another, so
        // neighbours may overlap.
        shape.groupIndex = -1;
        shape.catogoryBits = BoneCatogoryBits;
        shape.maskBits = BoneMaskBits;
    } else {
        shape.catogoryBits = CoreCatogoryBits;
    }
    bone->Fixture = Api::AddCircleShape(bone->Body, radius, shape);
    bone->Radius = radius;
    bone->SpawnPos = pos;
    // While the core itself is being made there is no core to measure from, so its own position is
    // used and its SpawnDir is zero. This is why BuildBlob makes the core before the ring bones.
    const engine::Vector2 coreSpawn = centerBolbBone ? centerBolbBone->SpawnPos : pos;
    bone->SpawnDir = coreSpawn - pos;
    bone->SpawnRad = std::atan2(bone->SpawnDir.y, bone->SpawnDir.x);
    Api::SetGravityScale(bone->Body, 1.0f);
    return bone;
}

// Joins two neighbours at a's spawn centre, expressed in each body's own coordinates. Both bodies
// must still be in their spawn pose, or the two anchors would not meet.
B2Handle B2DBlob::Hinge(const B2BlobBone& a, const B2BlobBone& b) {
    B2RevoluteJointDef def{};
    def.bodyA = a.Body;
    def.bodyB = b.Body;
    def.collideConnected = false;
    B2Vec2 local{};
    Api::GetLocalPoint(a.Body, BP::V(a.SpawnPos), &local);
    def.localAnchorA = local;
    Api::GetLocalPoint(b.Body, BP::V(a.SpawnPos), &local);
    def.localAnchorB = local;
    def.referenceAngle = 0.0f;
    def.enableLimit = true;
    // The limits are in radians, so neighbours can bend about 11.5 degrees either way.
    def.lowerAngle = -0.2f;
    def.upperAngle = 0.2f;
    def.enableMotor = false;
    return Api::CreateRevoluteJoint(BP::CurrentWorld(), def);
}

void B2DBlob::FixedUpdate() { PhysicsStep(); }

// The order matters: the core's position is taken first because the bone angles are measured
// against it, and Center must be averaged before the sensor is moved there.
void B2DBlob::PhysicsStep() {
    if (!centerBolbBone || !BP::CurrentWorld()) return;
    B2BlobBone& core = *centerBolbBone;
    const engine::Vector2 c = RingBodyPosition(core.Body);
    // Saved before Velocity is overwritten. A core going from x = 1.0 to 1.2 then gives a Velocity
    // of -0.2.
    LastFrameVelocity = Velocity;
    Velocity = core.LastPos - c;
    core.LastPos = c;
    // The core gives no bounce or grip of its own; the Restitution and Friction fields are applied
    // to the ring bones below, at each step, so changes to them reach a ring already built.
    Api::SetRestitution(core.Fixture, 0.0f);
    Api::SetFriction(core.Fixture, 0.0f);
    Api::SetDensity(core.Fixture, core.DensityScale * MaxDensity);
    const float a = Api::GetAngle(core.Body);
    FaceAngle = a;
    // Pushes the core back toward angle zero in proportion to its tilt: 0.1 radians gives an
    // impulse of -1.
    Api::ApplyAngularImpulse(core.Body, -10.0f * a);

    engine::Vector2 sum(0.0f);
    for (size_t i = 0; i < blobBones.size(); ++i) {
        B2BlobBone& bone = *blobBones[i];
        const engine::Vector2 q = RingBodyPosition(bone.Body);
        sum += q;
        // Fast bones stiffen their springs.
        const float s = std::max(glm::length(bone.LastPos - q) - 0.1f, 0.0f);
        // Up to 0.1 units of travel per step leaves the spring at its base values. A bone that
        // moved 0.15 has s = 0.05, which turns 1.5 Hz into 3.5 and a damping of 1 into 1.5.
        Api::DistanceJointSetFrequency(centerJoints[i], 40.0f * s + BlobStrength);
        Api::DistanceJointSetDampingRatio(centerJoints[i], 10.0f * s + BlobDamping);
        // Updated after s was taken from it; earlier, the travel would always be zero.
        bone.LastPos = q;
        const engine::Vector2 v = core.LastPos - q;
        const float lengths = glm::length(v) * glm::length(bone.SpawnDir);
        float g = 0.0f;
        // A bone lying on the core has no direction, so its angle stays 0 and the division is
        // skipped. The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN.
        if (lengths >= 1e-15f)
            g = std::acos(std::clamp(glm::dot(v, bone.SpawnDir) / lengths, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
        // The angle from acos has no sign, so it is taken from the two directions: with SpawnRad 0
        // and a present direction of 0.1 radians the result is about -5.7 degrees.
        bone.Angle = std::atan2(v.y, v.x) > bone.SpawnRad ? -g : g;
        Api::SetRestitution(bone.Fixture, Restitution);
        Api::SetFriction(bone.Fixture, Friction);
        Api::SetDensity(bone.Fixture, bone.DensityScale * MaxDensity);
        bone.UpdateSticky(StickyStrength, StickyLifeTime);
    }
    // The centre is the mean of the ring bones and leaves the core out, so it can differ from the
    // position Velocity is taken from.
    if (BoneCount > 0) Center = sum / static_cast<float>(BoneCount);
    if (triggerBolbBone) Api::SetTransform(triggerBolbBone->Body, BP::V(Center), 0.0f);
    if (mouseJoint) Api::MouseJointSetTarget(mouseJoint, BP::V(MouseTarget));
}

// Takes the ring apart and can be called again without harm, answering zero when there is nothing
// left. Without a world it still forgets every handle but cannot read a position, so the answer is
// zero then too.
engine::Vector3 B2DBlob::DestroyBlob() {
    if (!centerBolbBone) return engine::Vector3(0.0f);
    const B2Handle world = BP::CurrentWorld();
    // The drag joint goes first: Box2D destroys a body's joints along with it, and the handle
    // would be dead afterwards.
    if (mouseJoint && world) Api::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
    for (auto& bone : blobBones)
        if (bone) bone->Destroy();
    engine::Vector2 c(0.0f);
    // Read before the core is destroyed on the next line.
    if (world) c = RingBodyPosition(centerBolbBone->Body);
    centerBolbBone->Destroy();
    if (triggerBolbBone) triggerBolbBone->Destroy();
    blobBones.clear();
    centerBolbBone.reset();
    triggerBolbBone.reset();
    // Just the handles are dropped here; the joints themselves went with their bodies.
    centerJoints.clear();
    pairJoints.clear();
    return engine::Vector3(c.x, c.y, 0.0f);
}

// Ties the core to a point with a mouse joint, whose target PhysicsStep then moves to MouseTarget.
// A drag already running is replaced, so there is at most one joint to keep track of.
void B2DBlob::StartDrag(engine::Vector2 pos) {
    if (BuildMode) return;
    const B2Handle world = BP::CurrentWorld();
    if (!centerBolbBone || blobBones.empty() || !world) return;
    if (mouseJoint) StopDrag();
    Api::SetAwake(centerBolbBone->Body, true);
    B2MouseJointDef def{};
    // A mouse joint pulls its second body, so the core is what follows the target, and the bones
    // come along on their springs.
    def.bodyA = blobBones[0]->Body;
    def.bodyB = centerBolbBone->Body;
    def.collideConnected = true;
    def.target = BP::V(pos);
    def.maxForce = 1000.0f;
    // The stiffness grows with the core's mass and the number of bones: a mass of 0.05 with 12
    // bones gives 60 Hz.
    def.frequencyHz = 100.0f * Api::GetMass(centerBolbBone->Body) * static_cast<float>(BoneCount);
    def.dampingRatio = 600.0f;
    mouseJoint = Api::CreateMouseJoint(world, def);
}

// Forgets the handle even when the world has gone, so a later StartDrag or PhysicsStep does not
// touch a dead joint.
void B2DBlob::StopDrag() {
    if (!mouseJoint) return;
    if (const B2Handle world = BP::CurrentWorld()) Api::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
}

// The impulse goes to the core alone. A point away from its centre of mass also makes it turn,
// which PhysicsStep then works against.
void B2DBlob::PushBlob(engine::Vector2 /*normal*/, engine::Vector2 velocity, engine::Vector2 point) {
    if (centerBolbBone) Api::ApplyLinearImpulse(centerBolbBone->Body, BP::V(0.2f * velocity), BP::V(point));
}

void B2DBlob::ApplyForce(engine::Vector2 force) {
    if (centerBolbBone) Api::SetLinearVelocity(centerBolbBone->Body, BP::V(force));
}

// With a present velocity of (1, 0), adding (0, 2) sets (1, 2); the mass plays no part.
void B2DBlob::AddForce(engine::Vector2 force) {
    if (centerBolbBone) Api::SetLinearVelocity(centerBolbBone->Body, BP::V(GetForce() + force));
}

// Despite its name this is the core's velocity in units per second, pointing the way it moves,
// unlike the Velocity field.
engine::Vector2 B2DBlob::GetForce() {
    if (!centerBolbBone) return engine::Vector2(0.0f);
    B2Vec2 v{};
    Api::GetLinearVelocity(centerBolbBone->Body, &v);
    return BP::V(v);
}

// Counts the core's body with its shields, not the ring bones.
float B2DBlob::GetMass() { return centerBolbBone ? Api::GetMass(centerBolbBone->Body) : 0.0f; }

// Finds the bone that was hit and queues a joint for it, unless it already has one. Two contacts
// in one step can both be queued; the routine looks at StickyJoint again after waiting, so the
// first one wins.
void B2DBlob::OnStickyHit(const GamesKit::B2DCollisionData& data) {
    if (data.Manifold.pointCount < 1 || !data.otherBody) return;
    for (auto& bone : blobBones) {
        if (!bone || bone->Body != data.thisBody || bone->StickyJoint || data.otherBody == bone->Body) continue;
        StartCoroutine(StickyRoutine(bone, data.otherBody, BP::V(data.WorldManifold.pointA),
                                     BP::V(data.WorldManifold.normal), data.Manifold.type));
    }
}

// The arguments are taken by value because the routine resumes after the callback has returned.
// Sharing ownership of the bone keeps it alive even if the ring is destroyed during the wait.
engine::Routine B2DBlob::StickyRoutine(std::shared_ptr<B2BlobBone> bone, B2Handle other, engine::Vector2 point,
                                       engine::Vector2 normal, int32_t type) {
    // The contact callback runs inside the world's step, where no joint may be made.
    co_await engine::WaitForFixedUpdate{};
    // A bone of a ring destroyed meanwhile has no body any more.
    if (bone->StickyJoint || !bone->Body) co_return;
    bone->StickyOtherBody = other;
    if (const B2Handle world = BP::CurrentWorld()) {
        B2DistanceJointDef def{};
        def.bodyA = bone->Body;
        def.bodyB = other;
        def.collideConnected = true;
        B2Vec2 local{};
        // The contact point is fixed in each body's own coordinates, so the anchors travel with
        // the bodies, and the nearly zero length holds the two together there.
        Api::GetLocalPoint(bone->Body, BP::V(point), &local);
        def.localAnchorA = local;
        Api::GetLocalPoint(other, BP::V(point), &local);
        def.localAnchorB = local;
        def.length = 0.001f;
        def.frequencyHz = 10.0f * StickyStrength;
        def.dampingRatio = 2.0f;
        bone->StickyJoint = Api::CreateDistanceJoint(world, def);
    }
    // UpdateSticky judges the pull by this normal and type. The time restarts so that a new joint
    // does not inherit the age of the last one.
    bone->StickyNormal = normal;
    bone->StickyType = type;
    bone->StickyTime = 0.0f;
}

void B2DBlob::ReleaseAllStickyJoints() { StartCoroutine(ReleaseRoutine()); }

// Waits for the same reason as StickyRoutine. The bones are looked up after the wait, so if the
// ring was rebuilt in between, the new one is released.
engine::Routine B2DBlob::ReleaseRoutine() {
    co_await engine::WaitForFixedUpdate{};
    for (auto& bone : blobBones)
        if (bone) bone->RemoveStickyJoint();
}

// Works at once, without waiting, so it must be called outside the world's step. It matches a bone
// by its partner or by its own body, which covers either side of the joint.
void B2DBlob::RemoveStickConnectedTo(B2Handle body) {
    for (auto& bone : blobBones)
        if (bone && (bone->StickyOtherBody == body || bone->Body == body)) bone->RemoveStickyJoint();
}

} // namespace Zintra
