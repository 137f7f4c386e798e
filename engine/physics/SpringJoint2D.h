// SpringJoint2D: a spring between the anchor and the connected anchor with a rest distance,
// oscillating at frequency (Hz, 0: rigid) with the damping ratio.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API SpringJoint2D : public AnchoredJoint2D {
public:
    // The connected anchor stays where it is set (the connected body's origin by default).
    SpringJoint2D() { SetAutoConfigureConnectedAnchor(false); }

    float distance() const { return m_Distance; }
    void SetDistance(float d) {
        m_Distance = d < 0.005f ? 0.005f : d;
        m_AutoDistance = false;
        Changed();
    }
    bool autoConfigureDistance() const { return m_AutoDistance; }
    void SetAutoConfigureDistance(bool a) {
        m_AutoDistance = a;
        Changed();
    }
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

private:
    float m_Distance = 1.0f;
    bool m_AutoDistance = true;
    float m_Frequency = 1.0f;
    float m_DampingRatio = 0.0f;
};

} // namespace engine
