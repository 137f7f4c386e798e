// 2D wheels on Box2D's wheel joint; the connected body carries the axle (body A in Box2D).
#include "engine/physics/WheelJoint2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

b2Joint* WheelJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor, const Vector2&) {
    b2WheelJointDef def;
    // The suspension angle is relative to the connected body, so that body's rotation is added to
    // get a world axis: 90 degrees on a body turned by 10 gives 100.
    const float angle = m_Suspension.angle * Mathf::Deg2Rad + b.GetAngle();
    def.Initialize(&b, &a, ToB2(anchor), b2Vec2(std::cos(angle), std::sin(angle)));
    b2LinearStiffness(def.stiffness, def.damping, std::max(m_Suspension.frequency, 0.01f), m_Suspension.dampingRatio,
                      &b, &a);
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

void WheelJoint2D::PreStep(b2Joint& joint) {
    auto& j = static_cast<b2WheelJoint&>(joint);
    // The motor setters do not call Changed(); the joint picks their values up here, with the
    // speed turned from degrees to radians per second.
    j.EnableMotor(m_UseMotor);
    j.SetMotorSpeed(m_Motor.motorSpeed * Mathf::Deg2Rad);
    j.SetMaxMotorTorque(m_Motor.maxMotorTorque);
}

float WheelJoint2D::jointSpeed() const {
    auto* j = static_cast<b2WheelJoint*>(joint());
    return j ? j->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f;
}

} // namespace engine
