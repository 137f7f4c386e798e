// 2D collision records: the other side's object and transform.
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Ref<GameObject> Collision2D::gameObject() const {
    if (m_Rigidbody) return m_Rigidbody->gameObject();
    return m_Collider ? m_Collider->gameObject() : Ref<GameObject>();
}

Ref<Transform> Collision2D::transform() const {
    if (m_Rigidbody) return m_Rigidbody->transform();
    return m_Collider ? m_Collider->transform() : Ref<Transform>();
}

} // namespace engine
