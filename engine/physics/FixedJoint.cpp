// Fixed joints on Bullet's fixed constraint, with both frames taken from the current poses.
#include "engine/physics/FixedJoint.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                                const Vector3&, const Vector3&) {
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    const btTransform frame(btQuaternion::getIdentity(), physics_internal::ToBt(anchor));
    auto joint = std::make_unique<btFixedConstraint>(a, other, a.getWorldTransform().inverse() * frame,
                                                     other.getWorldTransform().inverse() * frame);
    // A stiffer correction than Bullet's default, so that a fixed joint reads as rigid.
    for (int axis = 0; axis < 6; ++axis) joint->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
    return joint;
}

} // namespace engine
