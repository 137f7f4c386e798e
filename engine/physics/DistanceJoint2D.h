// DistanceJoint2D: keeps the anchor and the connected anchor at a distance (at most that distance
// with maxDistanceOnly). With autoConfigureDistance the distance is the one when the joint is
// built.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint2D.h"

namespace engine {

class ENGINE_PHYSICS_API DistanceJoint2D : public AnchoredJoint2D {
public:
    // The connected anchor stays where it is set (the connected body's origin by default).
    DistanceJoint2D() { SetAutoConfigureConnectedAnchor(false); }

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
    bool maxDistanceOnly() const { return m_MaxDistanceOnly; }
    void SetMaxDistanceOnly(bool m) {
        m_MaxDistanceOnly = m;
        Changed();
    }

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                         const Vector2& connectedAnchor) override;

private:
    float m_Distance = 1.0f;
    bool m_AutoDistance = true;
    bool m_MaxDistanceOnly = false;
};

} // namespace engine
