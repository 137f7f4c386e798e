// SliderJoint2D: lets its body slide along a line at angle degrees (in its own frame at build
// time, or the connecting line's with autoConfigureAngle) and not turn, optionally within
// translation limits and driven by a motor (units per second).
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API SliderJoint2D : public AnchoredJoint2D {
public:
    float angle() const { return m_Angle; }
    void SetAngle(float a) {
        m_Angle = a;
        m_AutoAngle = false;
        Changed();
    }
    bool autoConfigureAngle() const { return m_AutoAngle; }
    void SetAutoConfigureAngle(bool a) {
        m_AutoAngle = a;
        Changed();
    }
    bool useLimits() const { return m_UseLimits; }
    void SetUseLimits(bool u) { m_UseLimits = u; }
    const JointTranslationLimits2D& limits() const { return m_Limits; }
    void SetLimits(const JointTranslationLimits2D& l) { m_Limits = l; }
    bool useMotor() const { return m_UseMotor; }
    void SetUseMotor(bool u) { m_UseMotor = u; }
    const JointMotor2D& motor() const { return m_Motor; }
    void SetMotor(const JointMotor2D& m) { m_Motor = m; }
    float jointTranslation() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                         const Vector2& connectedAnchor) override;
    void PreStep(b2Joint& joint) override;

private:
    float m_Angle = 0.0f;
    bool m_AutoAngle = false;
    bool m_UseLimits = false, m_UseMotor = false;
    JointTranslationLimits2D m_Limits;
    JointMotor2D m_Motor;
};

} // namespace engine
