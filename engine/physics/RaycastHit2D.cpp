// 2D hit records: the body and transform behind a hit collider.
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

RaycastHit2D::operator bool() const { return static_cast<bool>(m_Collider); }

Ref<Rigidbody2D> RaycastHit2D::rigidbody() const {
    return m_Collider ? m_Collider->attachedRigidbody() : Ref<Rigidbody2D>();
}

Ref<Transform> RaycastHit2D::transform() const {
    if (auto body = rigidbody()) return body->transform();
    return m_Collider ? m_Collider->transform() : Ref<Transform>();
}

} // namespace engine
