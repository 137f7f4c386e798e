// 2D hinges on Box2D's revolute joint.
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                                   const Vector2& connected) {
    b2RevoluteJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = a.GetLocalPoint(ToB2(anchor));
    def.localAnchorB = b.GetLocalPoint(ToB2(connected));
    // Makes the joint angle zero in the pose at build time, from which the limits and jointAngle()
    // count.
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

// The limit and motor setters do not call Changed(), so this is where their values reach a joint
// already built.
void HingeJoint2D::PreStep(b2Joint& joint) {
    auto& j = static_cast<b2RevoluteJoint&>(joint);
    // Negating the limits also swaps the ends, which keeps lower below upper: min -30 and max 60
    // become -60 and 30.
    j.EnableLimit(m_UseLimits);
    // Box2D measures body B against body A; ours is the other way round.
    if (m_UseLimits) j.SetLimits(-m_Limits.max * Mathf::Deg2Rad, -m_Limits.min * Mathf::Deg2Rad);
    j.EnableMotor(m_UseMotor);
    j.SetMotorSpeed(-m_Motor.motorSpeed * Mathf::Deg2Rad);
    j.SetMaxMotorTorque(m_Motor.maxMotorTorque);
}

// Negated back to this body's turn against the connected one, and zero while no joint is built.
float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? -j->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? -j->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

} // namespace engine
