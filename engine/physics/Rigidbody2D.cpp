// 2D rigid bodies: properties, forces and moves on the Box2D body the world keeps for each
// registered Rigidbody2D. Values set while it is not in the world take effect when it joins.
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::FromB2;
using physics_internal::PhysicsWorld2D;
using physics_internal::ToB2;

// Holds the settings in fields and copies them to a Box2D body when there is one. Most setters
// store first and then call Apply, while mass changes only raise massDirty in the shared state.
// Velocity, force and sleep calls go through LiveBody2D, and with no body they return a neutral
// value or do nothing. Position and rotation work on the transform instead, and MovePosition and
// MoveRotation leave a request in the state.
Rigidbody2D::Rigidbody2D() : m_State(std::make_unique<physics_internal::Body2DState>()) { m_State->owner = this; }

// The copy takes the settings but gets a fresh state, so it shares neither the Box2D body nor
// queued moves with the source.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), m_BodyType(o.m_BodyType), m_Simulated(o.m_Simulated), m_Mass(o.m_Mass),
      m_UseAutoMass(o.m_UseAutoMass), m_GravityScale(o.m_GravityScale), m_Drag(o.m_Drag),
      m_AngularDrag(o.m_AngularDrag), m_Constraints(o.m_Constraints), m_SleepMode(o.m_SleepMode),
      m_State(std::make_unique<physics_internal::Body2DState>()) {
    m_State->owner = this;
}

// The world must drop its pointer before the object dies. m_State is still valid here because
// members are destroyed after this body has run.
Rigidbody2D::~Rigidbody2D() {
    if (m_State->registered) PhysicsWorld2D::Get().Unregister(this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld2D::Get().Unregister(this); }

namespace {
b2Body* LiveBody2D(const Rigidbody2D* b) { return PhysicsWorld2D::Get().BodyOf(const_cast<Rigidbody2D*>(b)); }
b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}
} // namespace

void Rigidbody2D::Apply() {
    b2Body* b = m_State->body;
    if (!b) return;
    // SetType and SetFixedRotation both make Box2D recompute the mass from the fixtures, which
    // overwrites a mass set by hand, so a real change raises massDirty. The comparisons keep an
    // unrelated setter, such as SetDrag, from raising it.
    if (b->GetType() != TypeOf(m_BodyType)) {
        b->SetType(TypeOf(m_BodyType));
        m_State->massDirty = true;
    }
    b->SetGravityScale(m_GravityScale);
    b->SetLinearDamping(m_Drag);
    b->SetAngularDamping(m_AngularDrag);
    const bool fixed = freezeRotation();
    if (b->IsFixedRotation() != fixed) {
        b->SetFixedRotation(fixed);
        m_State->massDirty = true;
    }
    // StartAwake and StartAsleep count the same here: both let the body sleep. Forbidding sleep
    // also wakes it.
    b->SetSleepingAllowed(m_SleepMode != RigidbodySleepMode2D::NeverSleep);
    if (b->IsEnabled() != m_Simulated) b->SetEnabled(m_Simulated);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    m_BodyType = t;
    Apply();
}
void Rigidbody2D::SetSimulated(bool s) {
    m_Simulated = s;
    Apply();
}
// The floor keeps the mass above zero, so SetMass(0) stores 0.0001. The body itself is not touched
// here.
void Rigidbody2D::SetMass(float m) {
    m_Mass = m < 1e-4f ? 1e-4f : m;
    m_State->massDirty = true;
}
void Rigidbody2D::SetUseAutoMass(bool a) {
    m_UseAutoMass = a;
    m_State->massDirty = true;
}
void Rigidbody2D::SetGravityScale(float g) {
    m_GravityScale = g;
    Apply();
}
void Rigidbody2D::SetDrag(float d) {
    m_Drag = d < 0 ? 0 : d;
    Apply();
}
void Rigidbody2D::SetAngularDrag(float d) {
    m_AngularDrag = d < 0 ? 0 : d;
    Apply();
}
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    m_Constraints = c;
    Apply();
}
// Changes bit 4 alone and keeps the position freezes: from FreezeAll (7), false leaves 3,
// FreezePosition.
void Rigidbody2D::SetFreezeRotation(bool f) {
    int bits = static_cast<int>(m_Constraints) & ~4;
    if (f) bits |= 4;
    SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D m) {
    m_SleepMode = m;
    Apply();
}

Vector2 Rigidbody2D::velocity() const {
    b2Body* b = LiveBody2D(this);
    return b ? FromB2(b->GetLinearVelocity()) : Vector2(0.0f);
}
void Rigidbody2D::SetVelocity(const Vector2& v) {
    if (b2Body* b = LiveBody2D(this)) {
        b->SetLinearVelocity(ToB2(v));
        // A zero velocity does not wake a sleeping body.
        if (glm::dot(v, v) > 0) b->SetAwake(true);
    }
}
float Rigidbody2D::angularVelocity() const {
    b2Body* b = LiveBody2D(this);
    return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}
void Rigidbody2D::SetAngularVelocity(float w) {
    if (b2Body* b = LiveBody2D(this)) {
        // Box2D would still turn a body of fixed rotation that is given a spin.
        if (freezeRotation()) w = 0.0f;
        b->SetAngularVelocity(w * Mathf::Deg2Rad);
        if (w != 0) b->SetAwake(true);
    }
}

Vector2 Rigidbody2D::position() const {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    return t ? Vector2(t->position()) : Vector2(0.0f);
}
void Rigidbody2D::SetPosition(const Vector2& p) {
    if (Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr)
        t->SetPosition({p.x, p.y, t->position().z});
}
// Measures where the object's right axis points in the xy plane, so the result lies between -180
// and 180. After a quarter turn the axis is (0, 1) and atan2 gives 90.
float Rigidbody2D::rotation() const {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    if (!t) return 0.0f;
    const Vector3 x = t->rotation() * Vec3::right;
    return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
}
// Turns by the difference about world z, so a tilt about x or y is kept: going from 30 to 90
// applies a turn of 60.
void Rigidbody2D::SetRotation(float degrees) {
    if (Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr)
        t->SetRotation(glm::normalize(Quat::AngleAxis(degrees - rotation(), Vec3::forward) * t->rotation()));
}
Vector2 Rigidbody2D::centerOfMass() const {
    b2Body* b = LiveBody2D(this);
    return b ? FromB2(b->GetLocalCenter()) : Vector2(0.0f);
}
Vector2 Rigidbody2D::worldCenterOfMass() const {
    b2Body* b = LiveBody2D(this);
    return b ? FromB2(b->GetWorldCenter()) : position();
}
// Box2D reports the inertia about the body's origin, not about its centre of mass.
float Rigidbody2D::inertia() const {
    b2Body* b = LiveBody2D(this);
    return b ? b->GetInertia() : 0.0f;
}

// Only records the target, so a second call before it is used replaces the first. Position and
// angle have separate flags, so either can be requested alone.
void Rigidbody2D::MovePosition(const Vector2& p) {
    m_State->hasMovePosition = true;
    m_State->movePosition = p;
}
void Rigidbody2D::MoveRotation(float degrees) {
    m_State->hasMoveRotation = true;
    m_State->moveRotation = degrees;
}

// Box2D adds an impulse to the velocity at once (4 on a mass of 2 gives 2 units per second) but
// sums forces until the step. Passing true wakes the body.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    b2Body* b = LiveBody2D(this);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}
// Rotates the vector by the body's angle only: at 90 degrees (1, 0) becomes (0, 1). AddForce then
// ignores bodies that are not dynamic.
void Rigidbody2D::AddRelativeForce(const Vector2& force, ForceMode2D mode) {
    b2Body* b = LiveBody2D(this);
    if (!b) return;
    AddForce(FromB2(b2Mul(b->GetTransform().q, ToB2(force))), mode);
}
// The position is a world point; away from the centre of mass the push also turns the body.
void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode) {
    b2Body* b = LiveBody2D(this);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else b->ApplyForce(ToB2(force), ToB2(position), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = LiveBody2D(this);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}
// Box2D's transform has a position and an angle but no scale, so on a scaled object the result
// differs from the transform's local space.
Vector2 Rigidbody2D::GetPoint(const Vector2& worldPoint) const {
    b2Body* b = LiveBody2D(this);
    return b ? FromB2(b->GetLocalPoint(ToB2(worldPoint))) : worldPoint;
}
Vector2 Rigidbody2D::GetRelativePoint(const Vector2& localPoint) const {
    b2Body* b = LiveBody2D(this);
    return b ? FromB2(b->GetWorldPoint(ToB2(localPoint))) : localPoint;
}
// Includes the spin's share: 2 radians per second at a point 3 units right of the centre of mass
// adds (0, 6).
Vector2 Rigidbody2D::GetPointVelocity(const Vector2& worldPoint) const {
    b2Body* b = LiveBody2D(this);
    return b ? FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vector2(0.0f);
}

// False without a body, so IsSleeping is then true.
bool Rigidbody2D::IsAwake() const {
    b2Body* b = LiveBody2D(this);
    return b && b->IsAwake();
}
// Box2D also clears the velocities and pending forces here, so WakeUp does not resume the old
// motion.
void Rigidbody2D::Sleep() {
    if (b2Body* b = LiveBody2D(this)) b->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (b2Body* b = LiveBody2D(this)) b->SetAwake(true);
}

// The search can reach child colliders that belong to another body, so state().body decides which
// ones count.
bool Rigidbody2D::IsTouching(const Ref<Collider2D>& collider) const {
    if (!collider) return false;
    auto& world = PhysicsWorld2D::Get();
    for (auto& c : GetComponentsInChildren<Collider2D>())
        if (c->state().body == this && world.Touching(c.get(), collider.get())) return true;
    return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
    auto& world = PhysicsWorld2D::Get();
    for (auto& c : GetComponentsInChildren<Collider2D>())
        if (c->state().body == this && world.TouchingLayers(c.get(), layerMask)) return true;
    return false;
}

} // namespace engine
