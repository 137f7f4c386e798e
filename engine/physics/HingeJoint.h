// HingeJoint: lets its body turn only about the axis through the anchor, optionally within
// limits, driven by a motor or pulled by a spring towards an angle.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint.h"

namespace engine {

class ENGINE_PHYSICS_API HingeJoint : public Joint {
public:
    bool useLimits() const { return m_UseLimits; }
    void SetUseLimits(bool u) { m_UseLimits = u; }
    const JointLimits& limits() const { return m_Limits; }
    void SetLimits(const JointLimits& l) { m_Limits = l; }
    bool useMotor() const { return m_UseMotor; }
    void SetUseMotor(bool u) { m_UseMotor = u; }
    const JointMotor& motor() const { return m_Motor; }
    void SetMotor(const JointMotor& m) { m_Motor = m; }
    bool useSpring() const { return m_UseSpring; }
    void SetUseSpring(bool u) { m_UseSpring = u; }
    const JointSpring& spring() const { return m_Spring; }
    void SetSpring(const JointSpring& s) { m_Spring = s; }
    // Current angle in degrees from the pose at build time, and its speed in degrees per second.
    float angle() const;
    float velocity() const;

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                        const Vector3& connectedAnchor, const Vector3& axis) override;
    void PreStep(btTypedConstraint* c, btRigidBody& a, btRigidBody* b, float dt) override;

private:
    bool m_UseLimits = false, m_UseMotor = false, m_UseSpring = false;
    JointLimits m_Limits;
    JointMotor m_Motor;
    JointSpring m_Spring;
};

} // namespace engine
