// FixedJoint2D: holds its body in the pose it had against the connected body when built; with a
// frequency above zero the hold is springy.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API FixedJoint2D : public AnchoredJoint2D {
public:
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
    float m_Frequency = 0.0f;
    float m_DampingRatio = 0.0f;
};

} // namespace engine
