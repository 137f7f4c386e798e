// Hinge joints on Bullet's hinge constraint (its axis is the frames' z axis). The spring is a
// torque about the axis applied before each step.
#include "engine/physics/HingeJoint.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using physics_internal::ToBt;

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                                const Vector3& connectedAnchor, const Vector3& axis) {
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // Both vectors are non-const because shortestArcQuatNormalize2 normalizes its arguments in
    // place, so the axis need not have unit length.
    btVector3 z(0, 0, 1), to = ToBt(axis);
    const btQuaternion turn = shortestArcQuatNormalize2(z, to);
    // Both frames share one rotation, so the hinge angle starts at zero in the pose at build time.
    // The inverse body transforms below make the frames body-local, as Bullet expects.
    const btTransform frameA(turn, ToBt(anchor)), frameB(turn, ToBt(connectedAnchor));
    return std::make_unique<btHingeConstraint>(a, other, a.getWorldTransform().inverse() * frameA,
                                               other.getWorldTransform().inverse() * frameB);
}

void HingeJoint::PreStep(btTypedConstraint* c, btRigidBody& a, btRigidBody* b, float dt) {
    auto* hinge = static_cast<btHingeConstraint*>(c);
    if (!hinge) return;
    // Limits and motor are written again on every call, so their setters take effect without
    // Changed() and a rebuild.
    if (m_UseLimits) {
        // Bounciness only lowers the relaxation factor: 0 passes 1.0 and 1 passes 0.5.
        hinge->setLimit(m_Limits.min * Mathf::Deg2Rad, m_Limits.max * Mathf::Deg2Rad, 0.9f, 0.3f,
                        1.0f - Mathf::Clamp01(m_Limits.bounciness) * 0.5f);
    } else {
        hinge->setLimit(1.0f, -1.0f); // lower above upper: free
    }
    if (m_UseMotor) {
        // Bullet takes the largest impulse per step, hence force times dt: 10 over 0.02 s gives
        // 0.2.
        hinge->enableAngularMotor(true, m_Motor.targetVelocity * Mathf::Deg2Rad, m_Motor.force * dt);
    } else {
        hinge->enableAngularMotor(false, 0, 0);
    }
    if (m_UseSpring) {
        const btVector3 axis = a.getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
        const float angleNow = hinge->getHingeAngle();
        const btVector3 rel = a.getAngularVelocity() - (b ? b->getAngularVelocity() : btVector3(0, 0, 0));
        const float speed = rel.dot(axis);
        // With spring 10, target 90 degrees, angle 0 and no relative spin, this is 10 * 1.571 =
        // 15.7. The target is converted because Bullet's angle is in radians.
        const float torque =
            m_Spring.spring * (m_Spring.targetPosition * Mathf::Deg2Rad - angleNow) - m_Spring.damper * speed;
        a.applyTorque(axis * torque);
        if (b) b->applyTorque(-axis * torque);
        // Bullet does not move a sleeping body, so the spring keeps this one awake.
        a.activate(true);
    }
}

float HingeJoint::angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(state().constraint.get());
    return hinge ? const_cast<btHingeConstraint*>(hinge)->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint::velocity() const {
    auto* hinge = static_cast<btHingeConstraint*>(state().constraint.get());
    if (!hinge) return 0.0f;
    const btRigidBody& a = hinge->getRigidBodyA();
    // Without a connected body this is Bullet's fixed body, as chosen in CreateConstraint.
    const btRigidBody& b = hinge->getRigidBodyB();
    const btVector3 axis = a.getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
    return (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis) * Mathf::Rad2Deg;
}

} // namespace engine
