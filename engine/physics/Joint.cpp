// Joints: registration while active and enabled, and the common properties; every change
// rebuilds the constraint at the next sync.
#include "engine/physics/Joint.h"

#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_internal::FromBt;
using physics_internal::PhysicsWorld;

Joint::Joint() : m_State(std::make_unique<physics_internal::JointState>()) { m_State->owner = this; }

// The copy gets its own JointState with owner pointing at itself, so it shares neither constraint
// nor registration with the source. m_AnchorTaken is not copied and starts false.
Joint::Joint(const Joint& o)
    : Component(o), m_ConnectedBody(o.m_ConnectedBody), m_Anchor(o.m_Anchor), m_ConnectedAnchor(o.m_ConnectedAnchor),
      m_AutoConfigure(o.m_AutoConfigure), m_Axis(o.m_Axis), m_BreakForce(o.m_BreakForce),
      m_BreakTorque(o.m_BreakTorque), m_EnableCollision(o.m_EnableCollision),
      m_State(std::make_unique<physics_internal::JointState>()) {
    m_State->owner = this;
}

Joint::~Joint() {
    // m_State is still alive in the destructor body, so a joint destroyed while registered can be
    // removed here.
    if (m_State->registered) PhysicsWorld::Get().Unregister(this);
}

void Joint::OnEnable() { PhysicsWorld::Get().Register(this); }
void Joint::OnDisable() { PhysicsWorld::Get().Unregister(this); }

// Only a flag is set, so several changes before the next sync lead to one rebuild.
void Joint::Changed() { m_State->dirty = true; }

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    m_ConnectedBody = std::move(body);
    // Cleared first and set again only if the anchor can be taken right here, which needs a
    // registered joint with a transform.
    m_AnchorTaken = false;
    Transform* own = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    if (m_AutoConfigure && m_State->registered && own) {
        // Where the anchor is now, in the connected body's space (the world's without one).
        const Vector3 anchor = own->TransformPoint(m_Anchor);
        Transform* other = m_ConnectedBody && m_ConnectedBody->gameObjectPtr()
                               ? m_ConnectedBody->gameObjectPtr()->transformPtr()
                               : nullptr;
        // With the anchor at world (2, 0, 0) and an unrotated, unscaled connected body at (5, 0,
        // 0), this stores (-3, 0, 0).
        m_ConnectedAnchor = other ? other->InverseTransformPoint(anchor) : anchor;
        // Stays false when a body is given but has no transform to convert with, since the stored
        // value is then a world point.
        m_AnchorTaken = !m_ConnectedBody || other;
    }
    Changed();
}
void Joint::SetAnchor(const Vector3& a) {
    m_Anchor = a;
    // A moved anchor makes the automatically placed connected anchor stale, so it no longer counts
    // as taken.
    m_AnchorTaken = false;
    Changed();
}
void Joint::SetConnectedAnchor(const Vector3& a) {
    m_ConnectedAnchor = a;
    Changed();
}
void Joint::SetAutoConfigureConnectedAnchor(bool a) {
    m_AutoConfigure = a;
    m_AnchorTaken = false;
    Changed();
}
void Joint::SetAxis(const Vector3& a) {
    m_Axis = a;
    Changed();
}
void Joint::SetBreakForce(float f) {
    m_BreakForce = f < 0 ? 0 : f;
    Changed();
}
void Joint::SetBreakTorque(float t) {
    m_BreakTorque = t < 0 ? 0 : t;
    Changed();
}
void Joint::SetEnableCollision(bool e) {
    m_EnableCollision = e;
    Changed();
}

Vector3 Joint::currentForce() const {
    // Joints that act by forces alone have no Bullet feedback to read.
    if (!m_State->constraint) return m_ForceByHand;
    return FromBt(m_State->feedback.m_appliedForceBodyA);
}

Vector3 Joint::currentTorque() const { return FromBt(m_State->feedback.m_appliedTorqueBodyA); }

} // namespace engine
