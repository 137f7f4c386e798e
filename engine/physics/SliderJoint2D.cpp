// 2D sliders on Box2D's prismatic joint; the connected body (or the world) is body A, so the
// translation is ours measured from it.
#include "engine/physics/SliderJoint2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

// Builds the joint with a world axis taken from the set angle or the line between the bodies.
// PreStep then copies limits and motor into it, so their setters need no rebuild.
b2Joint* SliderJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                                    const Vector2& connected) {
    float angle = m_Angle * Mathf::Deg2Rad + a.GetAngle();
    if (m_AutoAngle) {
        const b2Vec2 d = a.GetPosition() - b.GetPosition();
        // Bodies at the same point give no direction, so the stored angle stays in use.
        if (d.LengthSquared() > 1e-10f) angle = std::atan2(d.y, d.x);
        // Stored relative to our body: a line at 90 degrees with the body at 30 gives 60.
        m_Angle = (angle - a.GetAngle()) * Mathf::Rad2Deg;
    }
    b2PrismaticJointDef def;
    def.Initialize(&b, &a, ToB2(anchor), b2Vec2(std::cos(angle), std::sin(angle)));
    // Replaces the anchor Initialize derived from our own anchor point.
    def.localAnchorA = b.GetLocalPoint(ToB2(connected));
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

void SliderJoint2D::PreStep(b2Joint& joint) {
    auto& j = static_cast<b2PrismaticJoint&>(joint);
    j.EnableLimit(m_UseLimits);
    // Box2D requires lower <= upper, so limits of 3 and -1 become -1 to 3.
    if (m_UseLimits) j.SetLimits(std::min(m_Limits.min, m_Limits.max), std::max(m_Limits.min, m_Limits.max));
    j.EnableMotor(m_UseMotor);
    j.SetMotorSpeed(m_Motor.motorSpeed);
    j.SetMaxMotorForce(m_Motor.maxMotorTorque);
}

float SliderJoint2D::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    return j ? j->GetJointSpeed() : 0.0f;
}

} // namespace engine
