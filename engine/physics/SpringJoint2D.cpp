// 2D springs on Box2D's distance joint with stiffness and damping from frequency and ratio.
#include "engine/physics/SpringJoint2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

// Initialize measures the gap between the two anchors, and in automatic mode that gap becomes the
// rest distance, at least 0.005 as in SetDistance.
b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                                    const Vector2& connected) {
    b2DistanceJointDef def;
    def.Initialize(&a, &b, ToB2(anchor), ToB2(connected));
    if (m_AutoDistance) m_Distance = std::max(def.length, 0.005f);
    def.length = m_Distance;
    def.minLength = 0.0f;
    def.maxLength = FLT_MAX;
    if (m_Frequency > 0.0f) {
        b2LinearStiffness(def.stiffness, def.damping, m_Frequency, m_DampingRatio, &a, &b);
    } else {
        // With no frequency the stiffness stays zero, so equal limits hold the length instead: a
        // distance of 2 allows only 2.
        def.minLength = def.maxLength = m_Distance;
    }
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

} // namespace engine
