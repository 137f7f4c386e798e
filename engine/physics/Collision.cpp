// Collision records: the other side's object and transform.
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The body's object wins over the collider's, so touching a child collider of a compound body
// reports the object holding the body. With neither set, the result is null.
Ref<GameObject> Collision::gameObject() const {
    if (m_Rigidbody) return m_Rigidbody->gameObject();
    return m_Collider ? m_Collider->gameObject() : Ref<GameObject>();
}

Ref<Transform> Collision::transform() const {
    if (m_Rigidbody) return m_Rigidbody->transform();
    return m_Collider ? m_Collider->transform() : Ref<Transform>();
}

} // namespace engine
