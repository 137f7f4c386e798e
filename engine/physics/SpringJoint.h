// SpringJoint: pulls the anchor and the connected anchor together once their distance leaves the
// range [minDistance, maxDistance] (plus tolerance), with the given spring and damper.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Joint.h"

namespace engine {

class ENGINE_PHYSICS_API SpringJoint : public Joint {
public:
    float spring() const { return m_Spring; }
    void SetSpring(float s) { m_Spring = s < 0 ? 0 : s; }
    float damper() const { return m_Damper; }
    void SetDamper(float d) { m_Damper = d < 0 ? 0 : d; }
    float minDistance() const { return m_MinDistance; }
    void SetMinDistance(float d) { m_MinDistance = d < 0 ? 0 : d; }
    float maxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float d) { m_MaxDistance = d < 0 ? 0 : d; }
    float tolerance() const { return m_Tolerance; }
    void SetTolerance(float t) { m_Tolerance = t < 0 ? 0 : t; }

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                        const Vector3& connectedAnchor, const Vector3& axis) override;
    void PreStep(btTypedConstraint* c, btRigidBody& a, btRigidBody* b, float dt) override;

private:
    float m_Spring = 10.0f, m_Damper = 0.2f, m_MinDistance = 0.0f, m_MaxDistance = 0.0f, m_Tolerance = 0.025f;
    // Anchors in each Bullet body's frame (the world's for no connected body).
    Vector3 m_LocalA{0.0f}, m_LocalB{0.0f};
};

} // namespace engine
