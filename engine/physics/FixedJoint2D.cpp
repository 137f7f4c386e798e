// 2D fixed joints on Box2D's weld joint.
#include "engine/physics/FixedJoint2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                                   const Vector2& connected) {
    b2WeldJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = a.GetLocalPoint(ToB2(anchor));
    def.localAnchorB = b.GetLocalPoint(ToB2(connected));
    // Taking the current relative angle as the reference makes the pose at build time the rest
    // pose: bodies at 10 and 40 degrees keep their 30 degree difference.
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    // A zero frequency leaves stiffness and damping at their default of zero, which Box2D solves
    // as rigid.
    if (m_Frequency > 0.0f) b2AngularStiffness(def.stiffness, def.damping, m_Frequency, m_DampingRatio, &a, &b);
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

} // namespace engine
