// Rigidbody2D: makes its object, and the 2D colliders on it and its children, a body of the 2D
// world. Dynamic bodies move under gravity and contacts; kinematic ones only by their velocity
// and moves (and touch only dynamic bodies); static ones stay. The world writes the pose back to
// the transform after each step (x, y and the turn about z); setting the transform teleports.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

class Collider2D;
namespace physics_internal {
struct Body2DState;
class PhysicsWorld2D;
} // namespace physics_internal

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

class ENGINE_PHYSICS_API Rigidbody2D : public Component {
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_BodyType; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return m_BodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // Off: the body and its colliders leave the simulation (no contacts, no queries).
    bool simulated() const { return m_Simulated; }
    void SetSimulated(bool s);
    float mass() const { return m_Mass; }
    void SetMass(float m);
    // With auto mass, the mass follows the colliders' areas and densities.
    bool useAutoMass() const { return m_UseAutoMass; }
    void SetUseAutoMass(bool a);
    float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float g);
    float drag() const { return m_Drag; }
    void SetDrag(float d);
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float d);
    RigidbodyConstraints2D constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return (static_cast<int>(m_Constraints) & 4) != 0; }
    void SetFreezeRotation(bool f);
    RigidbodySleepMode2D sleepMode() const { return m_SleepMode; }
    void SetSleepMode(RigidbodySleepMode2D m);
    bool useFullKinematicContacts() const { return false; }

    Vector2 velocity() const;
    void SetVelocity(const Vector2& v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float w);
    Vector2 position() const;
    void SetPosition(const Vector2& p);
    // Degrees about z.
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 centerOfMass() const;
    Vector2 worldCenterOfMass() const;
    float inertia() const;

    // Moves the body to the point (turns it to the angle) during the next step, sweeping through
    // whatever lies between; neither gravity nor drag act on it in that step.
    void MovePosition(const Vector2& p);
    void MoveRotation(float degrees);
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    Vector2 GetPoint(const Vector2& worldPoint) const;
    Vector2 GetRelativePoint(const Vector2& localPoint) const;
    Vector2 GetPointVelocity(const Vector2& worldPoint) const;

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();
    // After the last step.
    bool IsTouching(const Ref<Collider2D>& collider) const;
    bool IsTouchingLayers(int layerMask = ~0) const;

    void OnEnable() override;
    void OnDisable() override;

    physics_internal::Body2DState& state() const { return *m_State; }

private:
    friend class physics_internal::PhysicsWorld2D;
    void Apply();

    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    bool m_Simulated = true;
    float m_Mass = 1.0f;
    bool m_UseAutoMass = false;
    float m_GravityScale = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    RigidbodyConstraints2D m_Constraints = RigidbodyConstraints2D::None;
    RigidbodySleepMode2D m_SleepMode = RigidbodySleepMode2D::StartAwake;
    std::unique_ptr<physics_internal::Body2DState> m_State;
};

} // namespace engine
