// Rigidbody: makes its object, and the colliders on it and its children, a moving 3D body. The
// world steps it in the fixed step and writes its pose back to the transform; setting the
// transform moves (teleports) it at the next step. A kinematic body is moved only by the caller
// (MovePosition and MoveRotation, or its transform) and pushes dynamic bodies aside.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

namespace physics_internal {
struct BodyState;
class PhysicsWorld;
} // namespace physics_internal

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Axes a body may not move along or turn about; bits combine.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
    return (static_cast<int>(set) & static_cast<int>(c)) == static_cast<int>(c);
}

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

class ENGINE_PHYSICS_API Rigidbody : public Component {
public:
    // Sleep threshold, maximum angular speed and solver iterations start from Physics' defaults.
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return m_Mass; }
    void SetMass(float m);
    // Linear and angular damping per second.
    float drag() const { return m_Drag; }
    void SetDrag(float d) { m_Drag = d < 0 ? 0 : d; }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float d) { m_AngularDrag = d < 0 ? 0 : d; }
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool g);
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool k);
    RigidbodyConstraints constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return HasConstraint(m_Constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool f);
    // Off: the body moves but its colliders touch nothing.
    bool detectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool d);
    RigidbodyInterpolation interpolation() const { return m_Interpolation; }
    void SetInterpolation(RigidbodyInterpolation i) { m_Interpolation = i; }
    CollisionDetectionMode collisionDetectionMode() const { return m_CollisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode m);
    // Radians per second.
    float maxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float v) { m_MaxAngularVelocity = v < 0 ? 0 : v; }
    float sleepThreshold() const { return m_SleepThreshold; }
    void SetSleepThreshold(float v);
    int solverIterations() const { return m_SolverIterations; }
    void SetSolverIterations(int n) { m_SolverIterations = n < 1 ? 1 : n; }

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // Centre of mass in the object's local space; computed from the colliders until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& c);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    Vector3 inertiaTensor() const;

    // The body's pose in the world (the transform's after the last step or sync).
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // Moves the body to the pose during the next step (kinematic bodies sweep, pushing others).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // Internal: the world's record of this body.
    physics_internal::BodyState& state() const { return *m_State; }

private:
    friend class physics_internal::PhysicsWorld;
    void ApplyProperties();

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_DetectCollisions = true;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation m_Interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode m_CollisionDetection = CollisionDetectionMode::Discrete;
    float m_MaxAngularVelocity = 7.0f;
    float m_SleepThreshold = 0.005f;
    int m_SolverIterations = 6;
    bool m_HasCenterOfMass = false;
    Vector3 m_CenterOfMass{0.0f};
    std::unique_ptr<physics_internal::BodyState> m_State;
};

} // namespace engine
