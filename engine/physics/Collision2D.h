// Collision2D and ContactPoint2D: what a 2D collision message tells one side. As the app's code
// expects, collider() and rigidbody() are the other side's, otherCollider() and otherRigidbody()
// the receiving side's own.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

class ContactPoint2D {
public:
    const Vector2& point() const { return m_Point; }
    // Points from the other collider towards the receiving one.
    const Vector2& normal() const { return m_Normal; }
    float separation() const { return m_Separation; }
    float normalImpulse() const { return m_NormalImpulse; }
    float tangentImpulse() const { return m_TangentImpulse; }
    const Vector2& relativeVelocity() const { return m_RelativeVelocity; }
    const Ref<Collider2D>& collider() const { return m_Collider; }
    const Ref<Collider2D>& otherCollider() const { return m_OtherCollider; }
    const Ref<Rigidbody2D>& rigidbody() const { return m_Rigidbody; }
    const Ref<Rigidbody2D>& otherRigidbody() const { return m_OtherRigidbody; }

    // Filled by the world.
    Vector2 m_Point{0.0f}, m_Normal{0.0f}, m_RelativeVelocity{0.0f};
    float m_Separation = 0.0f, m_NormalImpulse = 0.0f, m_TangentImpulse = 0.0f;
    Ref<Collider2D> m_Collider, m_OtherCollider;
    Ref<Rigidbody2D> m_Rigidbody, m_OtherRigidbody;
};

class Collision2D {
public:
    const Ref<Collider2D>& collider() const { return m_Collider; }
    const Ref<Collider2D>& otherCollider() const { return m_OtherCollider; }
    const Ref<Rigidbody2D>& rigidbody() const { return m_Rigidbody; }
    const Ref<Rigidbody2D>& otherRigidbody() const { return m_OtherRigidbody; }
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // Velocity of the other side relative to the receiving one.
    const Vector2& relativeVelocity() const { return m_RelativeVelocity; }
    bool enabled() const { return true; }
    int contactCount() const { return static_cast<int>(m_Contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return m_Contacts.at(static_cast<size_t>(index)); }
    // Copies the contacts into out and returns their number.
    int GetContacts(std::vector<ContactPoint2D>& out) const {
        out = m_Contacts;
        return contactCount();
    }
    const std::vector<ContactPoint2D>& contacts() const { return m_Contacts; }

    // Filled by the world.
    Ref<Collider2D> m_Collider, m_OtherCollider;
    Ref<Rigidbody2D> m_Rigidbody, m_OtherRigidbody;
    Vector2 m_RelativeVelocity{0.0f};
    std::vector<ContactPoint2D> m_Contacts;
};

} // namespace engine
