// Joint: the base of the 3D joints. A joint sits on an object with a Rigidbody and ties it to a
// connected body, or to a fixed point in the world when there is none. The anchor is in the
// object's local space; with autoConfigureConnectedAnchor the connected anchor is placed where
// the anchor is when the joint is first built, or at once when an active joint is given a new
// connected body (a handle that jumps to a grip, is connected and moves on in the same frame pulls
// that grip), so the joint starts satisfied; later rebuilds (a body made kinematic, another time
// step) keep it. A joint whose force or
// torque exceeds its break value breaks: the object gets OnJointBreak and the joint is destroyed.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

class btRigidBody;
class btTypedConstraint;

namespace engine {

class Rigidbody;
namespace physics_internal {
struct JointState;
class PhysicsWorld;
} // namespace physics_internal

// Angle limits of a hinge, in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
};
// A motor turns a hinge towards targetVelocity (degrees per second) with at most force.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
};
// A spring pulls a hinge towards targetPosition (degrees).
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

class ENGINE_PHYSICS_API Joint : public Component {
public:
    Joint();
    Joint(const Joint& other);
    ~Joint() override;

    const Ref<Rigidbody>& connectedBody() const { return m_ConnectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);
    const Vector3& anchor() const { return m_Anchor; }
    void SetAnchor(const Vector3& a);
    const Vector3& connectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return m_AutoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool a);
    const Vector3& axis() const { return m_Axis; }
    void SetAxis(const Vector3& a);
    float breakForce() const { return m_BreakForce; }
    void SetBreakForce(float f);
    float breakTorque() const { return m_BreakTorque; }
    void SetBreakTorque(float t);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool e);
    // Force and torque the joint applied in the last step.
    Vector3 currentForce() const;
    Vector3 currentTorque() const;

    void OnEnable() override;
    void OnDisable() override;

    physics_internal::JointState& state() const { return *m_State; }

protected:
    void Changed();
    // The constraint between the two bodies (b null: the world), given the anchor's world point,
    // the connected anchor's world point and the joint's world axis.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchor,
                                                                const Vector3& connectedAnchor,
                                                                const Vector3& axis) = 0;
    // Called before each step while the joint is built (motors, springs and limits that change).
    // c is null for joints that act by forces alone.
    virtual void PreStep(btTypedConstraint* c, btRigidBody& a, btRigidBody* b, float dt) {}
    // Joints that act by forces alone report the force of their last step here.
    Vector3 m_ForceByHand{0.0f};

private:
    friend class physics_internal::PhysicsWorld;
    Ref<Rigidbody> m_ConnectedBody;
    Vector3 m_Anchor{0.0f};
    Vector3 m_ConnectedAnchor{0.0f};
    bool m_AutoConfigure = true;
    // Whether the automatic connected anchor has been taken since the connection last changed.
    bool m_AnchorTaken = false;
    Vector3 m_Axis{1.0f, 0.0f, 0.0f};
    float m_BreakForce = Mathf::Infinity;
    float m_BreakTorque = Mathf::Infinity;
    bool m_EnableCollision = false;
    std::unique_ptr<physics_internal::JointState> m_State;
};

} // namespace engine
