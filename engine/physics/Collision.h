// Collision and ContactPoint: what a 3D collision message tells the components of one side about
// the other side: its collider, body and object, the relative velocity and the contact points.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, Ref<Collider> thisCollider,
                 Ref<Collider> otherCollider)
        : m_Point(point), m_Normal(normal), m_Separation(separation), m_This(std::move(thisCollider)),
          m_Other(std::move(otherCollider)) {}
    const Vector3& point() const { return m_Point; }
    // Points from the other collider towards this one.
    const Vector3& normal() const { return m_Normal; }
    // Negative while the two overlap.
    float separation() const { return m_Separation; }
    const Ref<Collider>& thisCollider() const { return m_This; }
    const Ref<Collider>& otherCollider() const { return m_Other; }

private:
    Vector3 m_Point{0.0f}, m_Normal{0.0f};
    float m_Separation = 0.0f;
    Ref<Collider> m_This, m_Other;
};

class Collision {
public:
    // The other side's collider, its body (null when static), object and transform.
    const Ref<Collider>& collider() const { return m_Collider; }
    const Ref<Rigidbody>& rigidbody() const { return m_Rigidbody; }
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // Velocity of the other side relative to this one at the time of the message.
    const Vector3& relativeVelocity() const { return m_RelativeVelocity; }
    const Vector3& impulse() const { return m_Impulse; }
    int contactCount() const { return static_cast<int>(m_Contacts.size()); }
    const ContactPoint& GetContact(int index) const { return m_Contacts.at(static_cast<size_t>(index)); }
    const std::vector<ContactPoint>& contacts() const { return m_Contacts; }

    // Filled by the world.
    Ref<Collider> m_Collider;
    Ref<Rigidbody> m_Rigidbody;
    Vector3 m_RelativeVelocity{0.0f};
    Vector3 m_Impulse{0.0f};
    std::vector<ContactPoint> m_Contacts;
};

} // namespace engine
