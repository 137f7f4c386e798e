// 2D target joints on Box2D's mouse joint (body A is the world, body B ours).
#include "engine/physics/TargetJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::ToB2;

void TargetJoint2D::WorldAnchors(Vector2& anchor, Vector2& connectedAnchor) {
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    anchor = t ? Vector2(t->TransformPoint(Vector3(m_Anchor, 0.0f))) : m_Anchor;
    // Happens once: the anchor's present world position becomes the target and the flag drops, so
    // a later rebuild keeps that target.
    if (m_AutoTarget) {
        m_Target = anchor;
        m_AutoTarget = false;
    }
    connectedAnchor = m_Target;
}

b2Joint* TargetJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& ground, const Vector2& anchor, const Vector2&) {
    b2MouseJointDef def;
    def.bodyA = &ground;
    def.bodyB = &a;
    // Box2D derives the grabbed body point from the target given at creation, so the joint starts
    // at the anchor and is sent to m_Target afterwards.
    def.target = ToB2(anchor);
    def.maxForce = m_MaxForce;
    b2LinearStiffness(def.stiffness, def.damping, std::max(m_Frequency, 0.01f), m_DampingRatio, &ground, &a);
    b2Joint* j = world.CreateJoint(&def);
    static_cast<b2MouseJoint*>(j)->SetTarget(ToB2(m_Target));
    return j;
}

void TargetJoint2D::PreStep(b2Joint& joint) {
    auto& j = static_cast<b2MouseJoint&>(joint);
    // SetTarget and SetMaxForce do not call Changed(), so their values reach the live joint here.
    if (!(j.GetTarget() == ToB2(m_Target))) j.SetTarget(ToB2(m_Target));
    j.SetMaxForce(m_MaxForce);
}

} // namespace engine
