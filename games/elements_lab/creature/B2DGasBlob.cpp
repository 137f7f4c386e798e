// The gas body: a weightless core with a ring of light pendulum bodies, its drag from an anchor
// body, and the per-step damping and cloud points.
#include "games/elements_lab/creature/B2DGasBlob.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/internal/BlobPhysics.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zintra {

namespace BP = BlobPhysics;
using Api = GamesKit::Box2DApi;

namespace {

engine::Vector2 GasBodyPosition(B2Handle body) {
    B2Vec2 p{};
    Api::GetPosition(body, &p);
    return BP::V(p);
}

// Multiplies the velocity by a fraction, so a body loses the same share of its speed at each call:
// at 0.9 a speed of 10 becomes 9, then 8.1, and about 3.5 after ten calls.
void ScaleGasVelocity(B2Handle body, float factor) {
    B2Vec2 v{};
    Api::GetLinearVelocity(body, &v);
    Api::SetLinearVelocity(body, {v.x * factor, v.y * factor});
}

} // namespace

// Passes the description on and lets the presence of a lab camera decide on the shield; call the
// other overload to choose that directly.
void B2DGasBlob::BuildBlob(const BlobDescription& description, engine::Vector2 spawnPos) {
    BuildBlob(description.Edges, description.Width, description.Height, spawnPos, BP::LabCameraExists());
}

void B2DGasBlob::BuildBlob(int edges, float width, float height, engine::Vector2 spawnPos, bool withShield) {
    const B2Handle world = BP::CurrentWorld();
    if (!world) {
        engine::Debug::LogError("The gas body has no physics world to build in; nothing is built");
        return;
    }
    // A second build replaces the first. Without this, the handles below would be overwritten
    // while the old bodies and joints stayed in the world.
    if (centerBody) DestroyBlob();
    const int n = std::clamp(edges, BlobDescription::kMinEdges, BlobDescription::kMaxGasEdges);
    if (n != edges)
        engine::Debug::LogWarning("The gas body takes " + std::to_string(n) + " cloud points instead of " +
                                  std::to_string(edges));
    const float r = std::min(width, height);

    B2BodyDef coreDef = BP::BodyDef(B2_DYNAMIC_BODY);
    coreDef.position = BP::V(spawnPos);
    // A core that never turns keeps the pins in fixed directions around it, so the ring can't be
    // wound up by a spin.
    coreDef.fixedRotation = true;
    coreDef.userData = BP::kBlobUserValue;
    coreDef.gravityScale = 0.0f;
    centerBody = Api::CreateBody(world, coreDef);
    B2ShapeDef coreShape = BP::ShapeDef(1.0f);
    coreShape.restitution = Restitution;
    coreShape.friction = Friction;
    // Box2D never lets shapes with the same negative group index collide. Core, ring and shield
    // all use -2, so they can overlap freely.
    coreShape.groupIndex = -2;
    coreShape.catogoryBits = CoreCatogoryBits;
    Api::AddCircleShape(centerBody, r, coreShape);

    boneBodys.assign(n, nullptr);
    joints.assign(n, nullptr);
    Points.assign(n, engine::Vector2(0.0f));
    // Reuses the core's definition, whose gravity scale of 0 keeps this shapeless body from
    // falling away from the spawn point.
    tempBody = Api::CreateBody(world, coreDef);

    for (int i = 0; i < n; ++i) {
        // Sine goes to x and cosine to y, so body 0 sits straight above the core and the rest
        // follow clockwise. With n = 4, body 1 gets an angle of about 1.57 and lies at (r, 0) from
        // the core.
        const float l = kFullTurn / static_cast<float>(n) * static_cast<float>(i);
        const engine::Vector2 u(std::sin(l), std::cos(l));
        B2BodyDef def = BP::BodyDef(B2_DYNAMIC_BODY);
        def.position = BP::V(spawnPos + r * u);
        def.userData = BP::kBlobUserValue;
        def.gravityScale = 0.0f;
        boneBodys[i] = Api::CreateBody(world, def);
        B2ShapeDef shape = BP::ShapeDef(0.001f);
        shape.restitution = Restitution;
        shape.groupIndex = -2;
        // The radius is 1.4 times half of each body's share of the circumference, so neighbours
        // overlap and leave no gaps. With r = 1 and n = 12 it is about 0.37, while neighbouring
        // centres are about 0.52 apart.
        Api::AddCircleShape(boneBodys[i], r * 3.1415927f / static_cast<float>(n) * 1.4f, shape);

        // The pin lies on the far side of the core: a pendulum of length 1.5 r.
        const B2Vec2 pin = BP::V(spawnPos - 0.5f * r * u);
        B2RevoluteJointDef pinDef{};
        pinDef.bodyA = boneBodys[i];
        pinDef.bodyB = centerBody;
        pinDef.collideConnected = false;
        // Anchors are stored in each body's own frame, so both bodies must already stand at their
        // start positions when the pin is converted. With r = 1, body 0 is 1 above the core and
        // its pin 0.5 below it.
        Api::GetLocalPoint(boneBodys[i], pin, &pinDef.localAnchorA);
        Api::GetLocalPoint(centerBody, pin, &pinDef.localAnchorB);
        // Box2D measures the joint angle as B's angle minus A's minus this reference. The limits
        // of 0.2 either way therefore let the light body turn from -0.3 to 0.1 rad relative to the
        // core, not equally to both sides.
        pinDef.referenceAngle = 0.1f;
        pinDef.enableLimit = true;
        pinDef.lowerAngle = -0.2f;
        pinDef.upperAngle = 0.2f;
        joints[i] = Api::CreateRevoluteJoint(world, pinDef);
    }
    mouseJoint = nullptr;
    if (withShield) {
        B2ShapeDef shield = BP::ShapeDef(0.0001f);
        shield.groupIndex = -2;
        shield.catogoryBits = ToyShield2CatogoryBits;
        shield.maskBits = ToyShield2MaskBits;
        Api::AddCircleShape(centerBody, 1.2f * r, shield);
    }
    // Equal positions make the first step's Velocity zero instead of a jump from wherever the last
    // body was.
    LastPos = Center = spawnPos;
}

void B2DGasBlob::FixedUpdate() { PhysicsStep(); }

void B2DGasBlob::PhysicsStep() {
    if (!centerBody || !BP::CurrentWorld()) return;
    LastFrameVelocity = Velocity;
    // Center still holds the mean from the previous step here, so Velocity runs one step behind
    // the bodies. It is old minus new position per step, not per second: moving from x = 1 to 1.2
    // gives -0.2.
    Velocity = LastPos - Center;
    LastPos = Center;
    if (mouseJoint) Api::MouseJointSetTarget(mouseJoint, BP::V(MouseTarget));
    const engine::Vector2 c = GasBodyPosition(centerBody);
    // The core is damped only while free, so that the damping doesn't work against the drag.
    if (!mouseJoint) ScaleGasVelocity(centerBody, 0.99f);
    // Also guards the division by the body count at the end.
    if (boneBodys.empty()) return;
    engine::Vector2 sum(0.0f);
    for (size_t i = 0; i < boneBodys.size(); ++i) {
        const engine::Vector2 q = GasBodyPosition(boneBodys[i]);
        Points[i] = c + 0.5f * (q - c);
        sum += Points[i];
        ScaleGasVelocity(boneBodys[i], 0.9f);
    }
    // Center is the mean of the cloud points, not the core's position, so it shifts when the ring
    // swings to one side.
    Center = sum / static_cast<float>(boneBodys.size());
}

// Returns the core's last position with z = 0, or zero if there was no core or no world to ask.
// Without a world the handles are just forgotten. Calling it twice does no harm, since each handle
// is cleared.
engine::Vector3 B2DGasBlob::DestroyBlob() {
    const B2Handle world = BP::CurrentWorld();
    // Joints go before bodies: Box2D destroys a body's joints along with it, which would leave
    // these handles dangling.
    for (B2Handle j : joints)
        if (world && j) Api::DestroyJoint(world, j);
    joints.clear();
    if (mouseJoint && world) Api::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
    for (B2Handle b : boneBodys)
        if (world && b) Api::DestroyBody(world, b);
    boneBodys.clear();
    engine::Vector2 c(0.0f);
    const bool hadCore = centerBody != nullptr;
    if (centerBody) {
        if (world) {
            c = GasBodyPosition(centerBody);
            Api::DestroyBody(world, centerBody);
        }
        centerBody = nullptr;
    }
    if (tempBody) {
        if (world) Api::DestroyBody(world, tempBody);
        tempBody = nullptr;
    }
    return hadCore ? engine::Vector3(c.x, c.y, 0.0f) : engine::Vector3(0.0f);
}

void B2DGasBlob::StartDrag(engine::Vector2 pos) {
    if (BuildMode) return;
    // The last value grows with the core's mass, so heavy and light clouds follow the pointer
    // alike: a mass of 3 gives 300. The ring bodies' mass isn't counted.
    BP::StartBodyDrag(centerBody, tempBody, mouseJoint, pos, 1500.0f, 100.0f * BP::BodyMass(centerBody));
}

void B2DGasBlob::StopDrag() { BP::StopBodyDrag(mouseJoint); }

void B2DGasBlob::PushBlob(engine::Vector2 /*normal*/, engine::Vector2 velocity, engine::Vector2 point) {
    BP::PushBody(centerBody, velocity, point);
}

void B2DGasBlob::ApplyForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, force); }

// The argument is added to the current velocity, with no regard to mass or step time: (1, 0) plus
// (0, 2) gives (1, 2).
void B2DGasBlob::AddForce(engine::Vector2 force) { BP::SetBodyVelocity(centerBody, GetForce() + force); }

engine::Vector2 B2DGasBlob::GetForce() { return BP::BodyVelocity(centerBody); }

float B2DGasBlob::GetMass() { return BP::BodyMass(centerBody); }

} // namespace Zintra
