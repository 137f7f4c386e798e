// Spring joints as forces at the two anchors, applied before each step.
#include "engine/physics/SpringJoint.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using physics_internal::ToBt;

// Makes no Bullet constraint: it stores the anchors in local space and returns null. PreStep turns
// them back into world points and applies the spring force itself. Without a second body, the
// connected anchor stays a world point.
std::unique_ptr<btTypedConstraint> SpringJoint::CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                                 const Vector3& connectedAnchor, const Vector3&) {
    btVector3 la = a.getWorldTransform().inverse() * ToBt(anchor);
    btVector3 lb = b ? b->getWorldTransform().inverse() * ToBt(connectedAnchor) : ToBt(connectedAnchor);
    m_LocalA = physics_internal::FromBt(la);
    m_LocalB = physics_internal::FromBt(lb);
    return nullptr;
}

void SpringJoint::PreStep(btTypedConstraint*, btRigidBody& a, btRigidBody* b, float) {
    const btVector3 la = ToBt(m_LocalA), lb = ToBt(m_LocalB);
    const btVector3 pa = a.getWorldTransform() * la;
    const btVector3 pb = b ? b->getWorldTransform() * lb : lb;
    btVector3 d = pb - pa;
    const float length = d.length();
    float stretch = 0.0f;
    // The tolerance only decides when the spring acts; stretch counts from the limit itself. With
    // a maximum of 2 and tolerance 0.1, length 2.05 gives nothing and 2.2 gives 0.2.
    if (length > m_MaxDistance + m_Tolerance) stretch = length - m_MaxDistance;
    else if (length < m_MinDistance - m_Tolerance) stretch = length - m_MinDistance;
    if (stretch == 0.0f || length < 1e-6f) return;
    const btVector3 dir = d / length;
    const btVector3 va = a.getVelocityInLocalPoint(pa - a.getWorldTransform().getOrigin());
    const btVector3 vb = b ? b->getVelocityInLocalPoint(pb - b->getWorldTransform().getOrigin()) : btVector3(0, 0, 0);
    // Positive when the anchors move apart, which strengthens the pull on a.
    const float closing = (vb - va).dot(dir);
    const btVector3 force = dir * (m_Spring * stretch + m_Damper * closing);
    // Bullet expects an offset from the centre of mass, and applyForce does not wake a sleeping
    // body.
    a.applyForce(force, pa - a.getWorldTransform().getOrigin());
    a.activate(true);
    if (b) {
        b->applyForce(-force, pb - b->getWorldTransform().getOrigin());
        b->activate(true);
    }
    m_ForceByHand = physics_internal::FromBt(force);
}

} // namespace engine
