// Rigid bodies: properties, forces and moves on the Bullet body the world keeps for each
// registered Rigidbody. Without a registered body (disabled, inactive) the values are kept and
// take effect when the body joins the world.
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using physics_internal::FromBt;
using physics_internal::PhysicsWorld;
using physics_internal::ToBt;

// Keeps body properties in members and carries them to the Bullet body in two ways:
// ApplyProperties writes them to a body already in the world, while changes to mass, kind,
// collision detection on or off, or centre of mass set the dirty flag for the world's Sync.
// Velocity, force and sleep calls fetch the body through LiveBody3D, which runs that Sync first;
// without a body they do nothing or return zero. Position and rotation go through the object's
// Transform, and MovePosition and MoveRotation only leave a request in the state.
Rigidbody::Rigidbody() : m_State(std::make_unique<physics_internal::BodyState>()) {
    m_State->owner = this;
    // New bodies start from the world's defaults.
    const PhysicsSettings& s = PhysicsWorld::Get().settings;
    m_SleepThreshold = s.sleepThreshold;
    m_MaxAngularVelocity = s.defaultMaxAngularSpeed;
    m_SolverIterations = s.defaultSolverIterations;
}

// The copy takes the properties but gets a BodyState of its own, so the source's Bullet body and
// waiting moves stay with the source. The owner pointer must name the new object.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o), m_Mass(o.m_Mass), m_Drag(o.m_Drag), m_AngularDrag(o.m_AngularDrag), m_UseGravity(o.m_UseGravity),
      m_IsKinematic(o.m_IsKinematic), m_DetectCollisions(o.m_DetectCollisions), m_Constraints(o.m_Constraints),
      m_Interpolation(o.m_Interpolation), m_CollisionDetection(o.m_CollisionDetection),
      m_MaxAngularVelocity(o.m_MaxAngularVelocity), m_SleepThreshold(o.m_SleepThreshold),
      m_SolverIterations(o.m_SolverIterations), m_HasCenterOfMass(o.m_HasCenterOfMass),
      m_CenterOfMass(o.m_CenterOfMass), m_State(std::make_unique<physics_internal::BodyState>()) {
    m_State->owner = this;
}

Rigidbody::~Rigidbody() {
    // The world is handed a raw pointer to this object, so a body still registered must leave
    // before the memory goes.
    if (m_State->registered) PhysicsWorld::Get().Unregister(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Unregister(this); }

namespace {
// The Bullet body, built first when the body joined the world since the last sync.
btRigidBody* LiveBody3D(const Rigidbody* b) {
    auto& s = b->state();
    if (!s.registered) return nullptr;
    // Waiting changes are applied before the caller touches the body, so a force right after
    // SetMass acts on the new mass. Sync may still leave the body out of the world, so callers
    // must handle null.
    if (!s.inWorld || s.dirty) PhysicsWorld::Get().Sync();
    return s.inWorld ? s.body.get() : nullptr;
}
} // namespace

void Rigidbody::SetMass(float m) {
    // Bullet treats mass 0 as a static body, so SetMass(0) stores 1e-7 instead.
    m_Mass = m < 1e-7f ? 1e-7f : m;
    if (m_State->registered) m_State->dirty = true;
}

void Rigidbody::SetUseGravity(bool g) {
    m_UseGravity = g;
    ApplyProperties();
}

void Rigidbody::SetIsKinematic(bool k) {
    if (k == m_IsKinematic) return;
    m_IsKinematic = k;
    // Pairs are filtered by body kind, so the body joins the world again.
    if (m_State->registered) m_State->dirty = true;
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    m_Constraints = c;
    ApplyProperties();
}

void Rigidbody::SetFreezeRotation(bool f) {
    // Only the FreezeRotation bits change; other constraints pass through as they were.
    int bits = static_cast<int>(m_Constraints) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (f) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints>(bits));
}

void Rigidbody::SetDetectCollisions(bool d) {
    if (d == m_DetectCollisions) return;
    m_DetectCollisions = d;
    if (m_State->registered) m_State->dirty = true;
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
    m_CollisionDetection = m;
    ApplyProperties();
}

void Rigidbody::SetSleepThreshold(float v) {
    m_SleepThreshold = v < 0 ? 0 : v;
    ApplyProperties();
}

void Rigidbody::ApplyProperties() {
    // Unlike LiveBody3D this does not call Sync; without a body in the world the new values simply
    // stay in the members.
    btRigidBody* b = m_State->registered && m_State->inWorld ? m_State->body.get() : nullptr;
    if (!b) return;
    auto& w = PhysicsWorld::Get();
    if (m_UseGravity && !m_IsKinematic) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(w.world().getGravity());
    } else {
        // The flag keeps the Bullet world from handing its gravity to this body, and the zero
        // vector clears what the body already had.
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    // A factor of 0 blocks motion on a world axis and 1 leaves it free: freezing positions X and Z
    // gives (0, 1, 0).
    auto axis = [&](RigidbodyConstraints c) { return HasConstraint(m_Constraints, c) ? 0.0f : 1.0f; };
    b->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                 axis(RigidbodyConstraints::FreezePositionY),
                                 axis(RigidbodyConstraints::FreezePositionZ)));
    b->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                  axis(RigidbodyConstraints::FreezeRotationY),
                                  axis(RigidbodyConstraints::FreezeRotationZ)));
    // The threshold is a mass-normalised kinetic energy; Bullet wants speeds.
    const float speed = std::sqrt(2.0f * m_SleepThreshold);
    // From E = v * v / 2 follows v = sqrt(2E): a threshold of 0.005 gives 0.1, used for both
    // linear and angular speed.
    b->setSleepingThresholds(speed, speed);
    if (m_CollisionDetection != CollisionDetectionMode::Discrete) {
        btVector3 mn, mx;
        b->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        // A quarter of the bounding box diagonal stands for the body's size. A unit cube has a
        // diagonal of about 1.73, so size is 0.43, the motion threshold 0.22 and the swept radius
        // 0.17. Bullet sweeps the sphere only in steps that move the body further than the
        // threshold.
        const float size = (mx - mn).length() * 0.25f;
        b->setCcdMotionThreshold(size * 0.5f);
        b->setCcdSweptSphereRadius(size * 0.4f);
    } else {
        // A zero threshold switches Bullet's continuous detection off for this body, whatever the
        // swept radius.
        b->setCcdMotionThreshold(0.0f);
    }
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* b = LiveBody3D(this);
    return b ? FromBt(b->getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (btRigidBody* b = LiveBody3D(this)) {
        if (m_IsKinematic) return;
        b->setLinearVelocity(ToBt(v));
        // A zero velocity does not wake a sleeping body.
        if (glm::dot(v, v) > 0) b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = LiveBody3D(this);
    return b ? FromBt(b->getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (btRigidBody* b = LiveBody3D(this)) {
        if (m_IsKinematic) return;
        b->setAngularVelocity(ToBt(w));
        if (glm::dot(w, w) > 0) b->activate(true);
    }
}

Vector3 Rigidbody::centerOfMass() const {
    if (m_HasCenterOfMass) return m_CenterOfMass;
    // The world keeps it in the body frame (unscaled); the caller's frame is the object's.
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    if (!t) return m_State->com;
    // Rotation and position are applied without scale, then the inverse transform brings the scale
    // in: 1 unit along x on an object scaled by 2 comes back as 0.5.
    Vector3 world = t->position() + t->rotation() * m_State->com;
    return t->InverseTransformPoint(world);
}

void Rigidbody::SetCenterOfMass(const Vector3& c) {
    m_HasCenterOfMass = true;
    m_CenterOfMass = c;
    if (m_State->registered) m_State->dirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    m_HasCenterOfMass = false;
    if (m_State->registered) m_State->dirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // The origin of a Bullet body is its centre of mass, not the object's position.
    if (btRigidBody* b = LiveBody3D(this)) return FromBt(b->getWorldTransform().getOrigin());
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    return t ? t->TransformPoint(centerOfMass()) : Vector3(0.0f);
}

Vector3 Rigidbody::inertiaTensor() const { return m_State->inertia; }

Vector3 Rigidbody::position() const {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    return t ? t->position() : Vector3(0.0f);
}

void Rigidbody::SetPosition(const Vector3& p) {
    if (Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr) t->SetPosition(p);
}

Quaternion Rigidbody::rotation() const {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    return t ? t->rotation() : Quat::identity;
}

void Rigidbody::SetRotation(const Quaternion& q) {
    if (Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr) t->SetRotation(q);
}

void Rigidbody::MovePosition(const Vector3& p) {
    // Nothing moves yet; a second call before the request is taken up replaces the first.
    m_State->hasMovePosition = true;
    m_State->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    m_State->hasMoveRotation = true;
    m_State->moveRotation = glm::normalize(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* b = LiveBody3D(this);
    if (!b || m_IsKinematic) return;
    b->activate(true);
    const btVector3 f = ToBt(force);
    // With mass 2 and a vector of length 10, Force accelerates by 5 and Acceleration by 10, as the
    // mass cancels out; Impulse adds a speed of 5 and VelocityChange adds 10.
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * m_Mass); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    // Setting a velocity directly bypasses the linear factor, so it is multiplied in to keep
    // frozen axes still.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
    }
}

// Turns the vector from the object's axes to world axes, which AddForce expects.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* b = LiveBody3D(this);
    if (!b || m_IsKinematic) return;
    b->activate(true);
    const btVector3 t = ToBt(torque);
    // Accelerations and velocity changes ignore the inertia: the world inertia tensor scales them.
    const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(inertia * t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* b = LiveBody3D(this);
    if (!b || m_IsKinematic) return;
    b->activate(true);
    // Bullet wants the arm from the centre of mass in world axes. A force of (0, 10, 0) at arm (1,
    // 0, 0) also adds a torque of (0, 0, 10).
    const btVector3 rel = ToBt(position) - b->getWorldTransform().getOrigin();
    switch (mode) {
    case ForceMode::Force: b->applyForce(ToBt(force), rel); break;
    case ForceMode::Acceleration: b->applyForce(ToBt(force) * m_Mass, rel); break;
    case ForceMode::Impulse: b->applyImpulse(ToBt(force), rel); break;
    // Scaling by mass makes the linear change independent of it, while the impulse still adds spin
    // through the arm.
    case ForceMode::VelocityChange: b->applyImpulse(ToBt(force) * m_Mass, rel); break;
    }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    btRigidBody* b = LiveBody3D(this);
    if (!b) return Vector3(0.0f);
    // Adds the spin's share, angular velocity cross arm, to the linear velocity: spin (0, 0, 2) at
    // arm (1, 0, 0) contributes (0, 2, 0).
    return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getWorldTransform().getOrigin()));
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = LiveBody3D(this);
    // Kinematic bodies never report sleeping.
    return b && !m_IsKinematic && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = LiveBody3D(this)) {
        if (m_IsKinematic) return;
        // Velocities are cleared first, so the body does not resume its old motion when it wakes.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    // Activation also restarts Bullet's sleep timer, so a resting body stays awake for a while.
    if (btRigidBody* b = LiveBody3D(this)) b->activate(true);
}

} // namespace engine
