// 2D distance joints on Box2D's distance joint, rigid (no stiffness), with a lower bound of zero
// when only the maximum counts.
#include "engine/physics/DistanceJoint2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                                      const Vector2& connected) {
    b2DistanceJointDef def;
    def.Initialize(&a, &b, ToB2(anchor), ToB2(connected));
    if (m_AutoDistance) m_Distance = std::max(def.length, 0.005f);
    def.length = m_Distance;
    def.maxLength = m_Distance;
    def.minLength = m_MaxDistanceOnly ? 0.0f : m_Distance;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

} // namespace engine
