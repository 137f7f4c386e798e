// TargetJoint2D: pulls the anchor (in the body's local space) towards a world target, with at
// most maxForce, like a spring of the given frequency and damping ratio.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API TargetJoint2D : public Joint2D {
public:
    const Vector2& anchor() const { return m_Anchor; }
    void SetAnchor(const Vector2& a) {
        m_Anchor = a;
        Changed();
    }
    const Vector2& target() const { return m_Target; }
    // A target set by hand replaces the automatic one.
    void SetTarget(const Vector2& t) {
        m_Target = t;
        m_AutoTarget = false;
    }
    bool autoConfigureTarget() const { return m_AutoTarget; }
    void SetAutoConfigureTarget(bool a) {
        m_AutoTarget = a;
        Changed();
    }
    float maxForce() const { return m_MaxForce; }
    void SetMaxForce(float f) { m_MaxForce = f < 0 ? 0 : f; }
    float frequency() const { return m_Frequency; }
    void SetFrequency(float f) {
        m_Frequency = f < 0 ? 0 : f;
        Changed();
    }
    float dampingRatio() const { return m_DampingRatio; }
    void SetDampingRatio(float d) {
        m_DampingRatio = Mathf::Clamp01(d);
        Changed();
    }

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                         const Vector2& connectedAnchor) override;
    void WorldAnchors(Vector2& anchor, Vector2& connectedAnchor) override;
    void PreStep(b2Joint& joint) override;

private:
    Vector2 m_Anchor{0.0f};
    Vector2 m_Target{0.0f};
    bool m_AutoTarget = true;
    float m_MaxForce = 1000.0f;
    float m_Frequency = 5.0f;
    float m_DampingRatio = 1.0f;
};

} // namespace engine
