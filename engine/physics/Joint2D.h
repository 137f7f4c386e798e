// Joint2D and AnchoredJoint2D: the base of the 2D joints. A joint sits on an object with a
// Rigidbody2D and ties it to a connected body, or to a point of the world when there is none.
// Anchors are in each body's local space (the connected anchor in world space without a
// connected body); with autoConfigureConnectedAnchor the connected anchor is placed where the
// anchor is when the joint is built. A joint whose reaction exceeds its break force or torque
// breaks: the object gets OnJointBreak2D and the joint is destroyed.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Rigidbody2D;
namespace physics_internal {
struct Joint2DState;
class PhysicsWorld2D;
} // namespace physics_internal

// Limits of a hinge in degrees, of a slider in units.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
};
struct JointTranslationLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};
// motorSpeed: degrees per second (hinges, wheels) or units per second (sliders).
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
};

class ENGINE_PHYSICS_API Joint2D : public Component {
public:
    Joint2D();
    Joint2D(const Joint2D& other);
    ~Joint2D() override;

    const Ref<Rigidbody2D>& connectedBody() const { return m_ConnectedBody; }
    void SetConnectedBody(Ref<Rigidbody2D> b);
    bool enableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool e);
    float breakForce() const { return m_BreakForce; }
    void SetBreakForce(float f) { m_BreakForce = f < 0 ? 0 : f; }
    float breakTorque() const { return m_BreakTorque; }
    void SetBreakTorque(float t) { m_BreakTorque = t < 0 ? 0 : t; }
    // The body this joint is on.
    Ref<Rigidbody2D> attachedRigidbody() const;
    // The reaction of the last step.
    Vector2 reactionForce() const;
    float reactionTorque() const;

    void OnEnable() override;
    void OnDisable() override;

    physics_internal::Joint2DState& state() const { return *m_State; }

protected:
    void Changed();
    // Builds the Box2D joint between a and b (b is a static ground body when there is no
    // connected body), given the anchors in world space.
    virtual b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const Vector2& anchor,
                                 const Vector2& connectedAnchor) = 0;
    // World anchors; the base has none (both at the body's origin).
    virtual void WorldAnchors(Vector2& anchor, Vector2& connectedAnchor);
    // Motors, targets and limits that may change between steps.
    virtual void PreStep(b2Joint& joint) {}
    b2Joint* joint() const;

private:
    friend class physics_internal::PhysicsWorld2D;
    Ref<Rigidbody2D> m_ConnectedBody;
    bool m_EnableCollision = false;
    float m_BreakForce = Mathf::Infinity;
    float m_BreakTorque = Mathf::Infinity;
    std::unique_ptr<physics_internal::Joint2DState> m_State;
};

class ENGINE_PHYSICS_API AnchoredJoint2D : public Joint2D {
public:
    const Vector2& anchor() const { return m_Anchor; }
    void SetAnchor(const Vector2& a) {
        m_Anchor = a;
        Changed();
    }
    const Vector2& connectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(const Vector2& a) {
        m_ConnectedAnchor = a;
        Changed();
    }
    bool autoConfigureConnectedAnchor() const { return m_AutoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool a) {
        m_AutoConfigure = a;
        Changed();
    }

protected:
    void WorldAnchors(Vector2& anchor, Vector2& connectedAnchor) override;

private:
    Vector2 m_Anchor{0.0f};
    Vector2 m_ConnectedAnchor{0.0f};
    bool m_AutoConfigure = true;
};

} // namespace engine
