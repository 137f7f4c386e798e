// WheelJoint2D: a wheel on a suspension: the body turns freely about the anchor, which may move
// along the suspension's angle (degrees, in the connected body's frame) against a spring.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API WheelJoint2D : public AnchoredJoint2D {
public:
    const JointSuspension2D& suspension() const { return m_Suspension; }
    void SetSuspension(const JointSuspension2D& s) {
        m_Suspension = s;
        Changed();
    }
    bool useMotor() const { return m_UseMotor; }
    void SetUseMotor(bool u) { m_UseMotor = u; }
    const JointMotor2D& motor() const { return m_Motor; }
    void SetMotor(const JointMotor2D& m) { m_Motor = m; }
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                         const Vector2& connectedAnchor) override;
    void PreStep(b2Joint& joint) override;

private:
    JointSuspension2D m_Suspension;
    bool m_UseMotor = false;
    JointMotor2D m_Motor;
};

} // namespace engine
