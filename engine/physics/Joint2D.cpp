// 2D joints: registration while active and enabled, the common properties, and anchors in world
// space; every change rebuilds the Box2D joint at the next sync.
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::PhysicsWorld2D;

Joint2D::Joint2D() : m_State(std::make_unique<physics_internal::Joint2DState>()) { m_State->owner = this; }

// The copy starts with a fresh Joint2DState that it owns itself, so it does not take over the
// source's b2Joint or registration.
Joint2D::Joint2D(const Joint2D& o)
    : Component(o), m_ConnectedBody(o.m_ConnectedBody), m_EnableCollision(o.m_EnableCollision),
      m_BreakForce(o.m_BreakForce), m_BreakTorque(o.m_BreakTorque),
      m_State(std::make_unique<physics_internal::Joint2DState>()) {
    m_State->owner = this;
}

Joint2D::~Joint2D() {
    if (m_State->registered) PhysicsWorld2D::Get().Unregister(this);
}

void Joint2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }
void Joint2D::OnDisable() { PhysicsWorld2D::Get().Unregister(this); }
void Joint2D::Changed() { m_State->dirty = true; }

void Joint2D::SetConnectedBody(Ref<Rigidbody2D> b) {
    m_ConnectedBody = std::move(b);
    Changed();
}

void Joint2D::SetEnableCollision(bool e) {
    m_EnableCollision = e;
    Changed();
}

Ref<Rigidbody2D> Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }
Vector2 Joint2D::reactionForce() const { return m_State->reactionForce; }
float Joint2D::reactionTorque() const { return m_State->reactionTorque; }
// May be null, so callers test it first, as the hinge's angle and speed getters do.
b2Joint* Joint2D::joint() const { return m_State->joint; }

// Both anchors coincide at the object's position, or at the world origin when there is no
// transform.
void Joint2D::WorldAnchors(Vector2& anchor, Vector2& connectedAnchor) {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    anchor = connectedAnchor = t ? Vector2(t->position()) : Vector2(0.0f);
}

void AnchoredJoint2D::WorldAnchors(Vector2& anchor, Vector2& connectedAnchor) {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    // Both outputs keep the caller's values here, unlike in the base version, which writes zeros.
    if (!t) return;
    anchor = Vector2(t->TransformPoint(Vector3(m_Anchor, 0.0f)));
    Transform* other = connectedBody() ? connectedBody()->transform().get() : nullptr;
    // The automatic anchor is recomputed on each call, so a connected anchor set by hand is
    // overwritten while this is on.
    if (autoConfigureConnectedAnchor()) {
        connectedAnchor = anchor;
        // The field is written directly because SetConnectedAnchor would mark the joint dirty
        // again. An anchor at (2, 0) with an unrotated, unscaled body at (5, 0) stores (-3, 0).
        m_ConnectedAnchor = other ? Vector2(other->InverseTransformPoint(Vector3(anchor, 0.0f))) : anchor;
    } else {
        // The stored value is local to the connected body, or already a world point without one.
        connectedAnchor = other ? Vector2(other->TransformPoint(Vector3(m_ConnectedAnchor, 0.0f))) : m_ConnectedAnchor;
    }
}

} // namespace engine
