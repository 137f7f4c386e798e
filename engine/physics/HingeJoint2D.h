// HingeJoint2D: lets its body turn about the anchor, optionally within angle limits and driven by
// a motor.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API HingeJoint2D : public AnchoredJoint2D {
public:
    bool useLimits() const { return m_UseLimits; }
    void SetUseLimits(bool u) { m_UseLimits = u; }
    const JointAngleLimits2D& limits() const { return m_Limits; }
    void SetLimits(const JointAngleLimits2D& l) { m_Limits = l; }
    bool useMotor() const { return m_UseMotor; }
    void SetUseMotor(bool u) { m_UseMotor = u; }
    const JointMotor2D& motor() const { return m_Motor; }
    void SetMotor(const JointMotor2D& m) { m_Motor = m; }
    // Degrees from the pose at build time, and degrees per second.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                         const Vector2& connectedAnchor) override;
    void PreStep(b2Joint& joint) override;

private:
    bool m_UseLimits = false, m_UseMotor = false;
    JointAngleLimits2D m_Limits;
    JointMotor2D m_Motor;
};

} // namespace engine
