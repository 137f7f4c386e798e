// The joint records' defaults and Initialize rules, the ten joint components, the mouse grab and
// chain pointing.
#include "games/kit/physics2d/B2DJoint.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace GamesKit {

namespace {

// Gives a world point in the body's own frame, so a stored anchor follows the body as it moves.
// With an unrotated body at (3, 1), world (5, 1) becomes (2, 0).
B2Vec2 LocalPoint(B2Handle body, B2Vec2 world) {
    B2Vec2 out{};
    Box2DApi::GetLocalPoint(body, world, &out);
    return out;
}
// Turns a direction into the body's frame; unlike LocalPoint, the body's position plays no part.
// For a body turned by 90 degrees, (1, 0) becomes (0, -1).
B2Vec2 LocalVector(B2Handle body, B2Vec2 world) {
    B2Vec2 out{};
    Box2DApi::GetLocalVector(body, world, &out);
    return out;
}
// The distance between two points, not the size of one vector: (1, 1) and (4, 5) give 5.
float Length(B2Vec2 a, B2Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
B2Vec2 XY(const engine::Vector3& v) { return {v.x, v.y}; }

std::string JointOwnerName(const engine::Component& c) {
    auto go = c.gameObject();
    return go ? "'" + go->name() + "'" : std::string("(no object)");
}

// Fills the three fields the records share by name, so it takes any record that has them.
template <class D>
void Heads(D& d, B2Handle bA, B2Handle bB, bool collide) {
    d.bodyA = bA;
    d.bodyB = bB;
    d.collideConnected = collide;
}

} // namespace

// ---- Records ----

DistanceJointDef::DistanceJointDef(B2Handle bA, B2Handle bB) : B2DistanceJointDef{} {
    Heads(*this, bA, bB, false);
    length = 1.0f;
}
// Measures the length from the points given, so the joint is at rest in the present pose: (0, 0)
// and (3, 4) give 5. Damping and frequency are left alone and may be set before or after.
void DistanceJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor1, B2Vec2 anchor2) {
    bodyA = bA;
    bodyB = bB;
    localAnchorA = LocalPoint(bA, anchor1);
    localAnchorB = LocalPoint(bB, anchor2);
    length = Length(anchor1, anchor2);
}

FrictionJointDef::FrictionJointDef(B2Handle bA, B2Handle bB) : B2FrictionJointDef{} { Heads(*this, bA, bB, false); }
// One world point is stored in both bodies' frames, so the two anchors coincide when the joint is
// made.
void FrictionJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor) {
    bodyA = bA;
    bodyB = bB;
    localAnchorA = LocalPoint(bA, anchor);
    localAnchorB = LocalPoint(bB, anchor);
}

GearJointDef::GearJointDef(B2Handle bA, B2Handle bB) : B2GearJointDef{} {
    Heads(*this, bA, bB, false);
    // Box2D holds the first joint's coordinate plus ratio times the second's constant, so 1
    // couples them evenly.
    ratio = 1.0f;
}

MouseJointDef::MouseJointDef(B2Handle bA, B2Handle bB) : B2MouseJointDef{} {
    Heads(*this, bA, bB, false);
    // A soft spring: with damping below 1 the body swings a little past the target before it
    // settles.
    frequencyHz = 5.0f;
    dampingRatio = 0.7f;
}

PrismaticJointDef::PrismaticJointDef(B2Handle bA, B2Handle bB) : B2PrismaticJointDef{} {
    Heads(*this, bA, bB, false);
    localAxisA = {1.0f, 0.0f};
}
// The axis is kept in bA's frame and turns with that body. The reference angle is the present
// angle between the bodies, which the joint then holds: bA at 0.5 and bB at 0.75 radians give
// 0.25.
void PrismaticJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor, B2Vec2 axis) {
    bodyA = bA;
    bodyB = bB;
    localAnchorA = LocalPoint(bA, anchor);
    localAnchorB = LocalPoint(bB, anchor);
    localAxisA = LocalVector(bA, axis);
    referenceAngle = Box2DApi::GetAngle(bB) - Box2DApi::GetAngle(bA);
}

PulleyJointDef::PulleyJointDef(B2Handle bA, B2Handle bB) : B2PulleyJointDef{} {
    // The pulley is the one record here whose joined bodies collide with each other by default.
    Heads(*this, bA, bB, true);
    groundAnchorA = {-1.0f, 1.0f};
    groundAnchorB = {1.0f, 1.0f};
    localAnchorA = {-1.0f, 0.0f};
    localAnchorB = {1.0f, 0.0f};
    ratio = 1.0f;
}
// Ground anchors stay in world space, while body anchors become local. Box2D keeps lengthA + ratio
// * lengthB constant, so lengths 2 and 3 with ratio 2 hold 8. The ratio must not be zero.
void PulleyJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 groundA, B2Vec2 groundB, B2Vec2 anchorA,
                                B2Vec2 anchorB, float r) {
    bodyA = bA;
    bodyB = bB;
    groundAnchorA = groundA;
    groundAnchorB = groundB;
    localAnchorA = LocalPoint(bA, anchorA);
    localAnchorB = LocalPoint(bB, anchorB);
    lengthA = Length(groundA, anchorA);
    lengthB = Length(groundB, anchorB);
    ratio = r;
}

RevoluteJointDef::RevoluteJointDef(B2Handle bA, B2Handle bB) : B2RevoluteJointDef{} { Heads(*this, bA, bB, false); }
void RevoluteJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor) {
    bodyA = bA;
    bodyB = bB;
    localAnchorA = LocalPoint(bA, anchor);
    localAnchorB = LocalPoint(bB, anchor);
    // Makes the present pose angle zero, so the limits and the joint angle count from how the
    // bodies stand now.
    referenceAngle = Box2DApi::GetAngle(bB) - Box2DApi::GetAngle(bA);
}

RopeJointDef::RopeJointDef(B2Handle bA, B2Handle bB) : B2RopeJointDef{} {
    Heads(*this, bA, bB, false);
    localAnchorA = {-1.0f, 0.0f};
    localAnchorB = {1.0f, 0.0f};
}

WeldJointDef::WeldJointDef(B2Handle bA, B2Handle bB) : B2WeldJointDef{} { Heads(*this, bA, bB, false); }
void WeldJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor) {
    bodyA = bA;
    bodyB = bB;
    localAnchorA = LocalPoint(bA, anchor);
    localAnchorB = LocalPoint(bB, anchor);
    // Without this the weld would pull the bodies to equal angles instead of keeping their present
    // difference.
    referenceAngle = Box2DApi::GetAngle(bB) - Box2DApi::GetAngle(bA);
}

WheelJointDef::WheelJointDef(B2Handle bA, B2Handle bB) : B2WheelJointDef{} {
    Heads(*this, bA, bB, false);
    localAxisA = {1.0f, 0.0f};
    frequencyHz = 2.0f;
    dampingRatio = 0.7f;
}
// No reference angle is taken, since the wheel turns freely; only the axis is tied to bA's frame.
void WheelJointDef::Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor, B2Vec2 axis) {
    bodyA = bA;
    bodyB = bB;
    localAnchorA = LocalPoint(bA, anchor);
    localAnchorB = LocalPoint(bB, anchor);
    localAxisA = LocalVector(bA, axis);
}

// ---- Joint start ----

B2DBody* B2DJoint::OwnBody() {
    auto b = GetComponent<B2DBody>();
    return b ? b.get() : nullptr;
}

engine::Vector3 B2DJoint::OwnPosition() const { return transform()->position(); }
// Needs `other` to be set; the Init methods that call it run only after Start has checked that.
engine::Vector3 B2DJoint::OtherPosition() const { return other->transform()->position(); }

void B2DJoint::Start() {
    if (started_) return;
    // Set before anything else is started, so joints that refer to each other in a ring end here
    // instead of recursing without end. It also means a start that fails below is not tried again.
    started_ = true;
    if (other) {
        other->Start();
        for (auto& j : other->GetComponents<B2DJoint>()) j->Start();
    }
    B2DBody* own = OwnBody();
    if (!own) {
        engine::Debug::LogError("Joint on " + JointOwnerName(*this) + ": no B2DBody on the object; no joint made");
        return;
    }
    // Engine start order is not relied on: the body is started here because its native handle is
    // needed below.
    own->Start();
    if (NeedsOther() && (!other || !other->body)) {
        engine::Debug::LogError("Joint on " + JointOwnerName(*this) + ": no other body to join; no joint made");
        return;
    }
    B2DWorld* world = B2DWorld::Instance();
    if (!own->body || !world) {
        engine::Debug::LogError("Joint on " + JointOwnerName(*this) + ": its body was not made; no joint made");
        return;
    }
    // The order matters to the Init methods: bodyA is the other object's body and bodyB is this
    // one's, and axes are stored in bodyA's frame.
    joint = Init(world->World(), other ? other->body : nullptr, own->body);
}

// The mouse joint does not override this, so its `joint` stays null after Start until Update grabs
// something.
B2Handle B2DJoint::Init(B2Handle, B2Handle, B2Handle) { return nullptr; }

B2Handle B2DDistanceJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    DistanceJointDef d(bodyA, bodyB);
    // These anchors are already local to each body and go in unconverted; the joints that call
    // Initialize take theirs in world space.
    d.localAnchorA = XY(anchor1);
    d.localAnchorB = XY(anchor2);
    d.frequencyHz = frequencyHz;
    d.dampingRatio = dampingRatio;
    const engine::Vector3 gap = OtherPosition() - OwnPosition();
    d.length = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    return Box2DApi::CreateDistanceJoint(world, d);
}

B2Handle B2DFrictionJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    FrictionJointDef d(bodyA, bodyB);
    // The anchor is a world point, not an offset from the object.
    d.Initialize(bodyA, bodyB, XY(anchor));
    d.maxForce = maxForce;
    d.maxTorque = maxTorque;
    return Box2DApi::CreateFrictionJoint(world, d);
}

B2Handle B2DGearJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    // The gear refers to native joints, so both must be made first, whichever component the engine
    // starts earlier. Box2D gears accept only revolute and prismatic joints.
    if (joint1) joint1->Start();
    if (joint2) joint2->Start();
    if (!joint1 || !joint2 || !joint1->joint || !joint2->joint) {
        engine::Debug::LogError("B2DGearJoint on " + JointOwnerName(*this) +
                                ": a geared joint made nothing; no joint made");
        return nullptr;
    }
    GearJointDef d(bodyA, bodyB);
    d.joint1 = joint1->joint;
    d.joint2 = joint2->joint;
    d.ratio = ratio;
    return Box2DApi::CreateGearJoint(world, d);
}

B2Handle B2DPrismaticJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    PrismaticJointDef d(bodyA, bodyB);
    // Translation counts from the pose at this moment, so the limits are distances along the axis
    // from where the bodies start.
    d.Initialize(bodyA, bodyB, XY(anchor), XY(axis));
    d.enableLimit = enableLimit;
    d.lowerTranslation = lowerTranslation;
    d.upperTranslation = upperTranslation;
    d.enableMotor = enableMotor;
    d.maxMotorForce = maxMotorForce;
    d.motorSpeed = motorSpeed;
    return Box2DApi::CreatePrismaticJoint(world, d);
}

B2Handle B2DPulleyJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    PulleyJointDef d(bodyA, bodyB);
    d.Initialize(bodyA, bodyB, XY(groundAnchorA), XY(groundAnchorB), XY(anchorA), XY(anchorB), ratio);
    return Box2DApi::CreatePulleyJoint(world, d);
}

B2Handle B2DRevoluteJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    RevoluteJointDef d(bodyA, bodyB);
    d.collideConnected = collideConnected;
    // The anchor is a world-aligned offset from this object, not turned by its rotation: an object
    // at (4, 2) with anchor (0.5, 0) pivots at (4.5, 2).
    const engine::Vector3 o = OwnPosition();
    d.Initialize(bodyA, bodyB, {o.x + anchor.x, o.y + anchor.y});
    d.enableLimit = enableLimit;
    d.lowerAngle = lowerAngle;
    d.upperAngle = upperAngle;
    d.enableMotor = enableMotor;
    d.motorSpeed = motorSpeed;
    d.maxMotorTorque = maxMotorTorque;
    return Box2DApi::CreateRevoluteJoint(world, d);
}

B2Handle B2DRopeJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    RopeJointDef d(bodyA, bodyB);
    d.maxLength = Length(XY(OwnPosition()), XY(OtherPosition()));
    return Box2DApi::CreateRopeJoint(world, d);
}

B2Handle B2DWeldJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    WeldJointDef d(bodyA, bodyB);
    d.Initialize(bodyA, bodyB, XY(anchor));
    // In Box2D a frequency of 0 makes the weld rigid; above 0 it becomes a spring that lets the
    // angle give.
    d.frequencyHz = frequencyHz;
    d.dampingRatio = dampingRatio;
    return Box2DApi::CreateWeldJoint(world, d);
}

B2Handle B2DWheelJoint::Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) {
    WheelJointDef d(bodyA, bodyB);
    d.Initialize(bodyA, bodyB, XY(anchor), XY(axis));
    d.enableMotor = enableMotor;
    d.maxMotorTorque = maxMotorTorque;
    d.motorSpeed = motorSpeed;
    // These two set the suspension spring along the axis; a frequency of 0 turns the spring off.
    d.frequencyHz = frequencyHz;
    d.dampingRatio = dampingRatio;
    return Box2DApi::CreateWheelJoint(world, d);
}

// ---- Mouse joint ----

bool B2DMouseJoint::PointerWorldPoint(B2Vec2& point) {
    auto camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 m = engine::Input::mousePosition();
    // Unprojects the pointer at both clip planes to get its ray, which serves perspective and
    // orthographic cameras alike.
    const engine::Vector3 nearPoint = camera->ScreenToWorldPoint({m.x, m.y, camera->nearClipPlane()});
    const engine::Vector3 farPoint = camera->ScreenToWorldPoint({m.x, m.y, camera->farClipPlane()});
    const float dz = farPoint.z - nearPoint.z;
    // Finds where the ray crosses z = 0: near z -9 and far z 91 give t = 9 / 100 = 0.09. A ray
    // parallel to the plane has no crossing, so t = 0 keeps the near point.
    const float t = std::fabs(dz) > 1e-6f ? -nearPoint.z / dz : 0.0f;
    const engine::Vector3 p = nearPoint + (farPoint - nearPoint) * t;
    point = {p.x, p.y};
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void B2DMouseJoint::Update() {
    B2DWorld* world = B2DWorld::Instance();
    if (engine::Input::GetMouseButtonDown(0)) {
        // One grab at a time; a second joint would overwrite the only handle to the first.
        if (joint) return;
        B2DBody* own = OwnBody();
        if (!own || !world) return;
        own->Start();
        B2Vec2 point{};
        if (!PointerWorldPoint(point)) {
            engine::Debug::LogError("B2DMouseJoint on " + JointOwnerName(*this) + ": no main camera; nothing grabbed");
            return;
        }
        B2Handle picked = nullptr;
        if (!other) picked = Box2DApi::BodyAt(world->World(), point);
        else picked = other->body;
        if (!picked || !own->body) return;
        // Box2D takes the first target as the grabbed point on the body, so it must be where the
        // pointer is now.
        mjd.target = point;
        mjd.bodyA = own->body;
        mjd.bodyB = picked;
        // Scaling by mass lets light and heavy bodies follow alike: maxForce 100 on a mass of 2
        // gives 200. The default maxForce of 0 gives no pull.
        mjd.maxForce = maxForce * Box2DApi::GetMass(picked);
        mjd.frequencyHz = frequencyHz;
        mjd.dampingRatio = dampingRatio;
        joint = Box2DApi::CreateMouseJoint(world->World(), mjd);
        // A sleeping body would not answer the joint until something else woke it.
        Box2DApi::SetAwake(picked, true);
    } else if (engine::Input::GetMouseButton(0)) {
        B2Vec2 point{};
        if (joint && engine::Input::GetAxis("Mouse X") != 0.0f && PointerWorldPoint(point))
            Box2DApi::MouseJointSetTarget(joint, point);
    }
    // Not an else branch, so a press and release within one frame still lets go. With no world
    // left the native joint is gone too, and only the handle is dropped.
    if (engine::Input::GetMouseButtonUp(0) && joint) {
        if (world) Box2DApi::DestroyJoint(world->World(), joint);
        joint = nullptr;
    }
}

// ---- Chain pointing ----

void B2DIK::PointAt(engine::Transform& t, const engine::Transform& p) {
    const engine::Vector3 a = t.position(), b = p.position();
    // The angle runs from parent to child, and 90 degrees more turns local up back at the parent.
    // A child straight below has -90 + 90 = 0 and stays upright; one to the right gets 90.
    const float angle = std::atan2(a.y - b.y, a.x - b.x);
    t.SetEulerAngles({0.0f, 0.0f, angle * 57.29578f + 90.0f});
    // Children come after t is turned, because turning t moves them and their angle depends on
    // where they end up.
    for (int i = 0; i < t.childCount(); ++i)
        if (auto c = t.GetChild(i)) PointAt(*c, t);
}

void B2DIK::LateUpdate() {
    // The object itself keeps its rotation and serves as the fixed root of the chain.
    auto self = transform();
    for (int i = 0; i < self->childCount(); ++i)
        if (auto c = self->GetChild(i)) PointAt(*c, *self);
}

} // namespace GamesKit
