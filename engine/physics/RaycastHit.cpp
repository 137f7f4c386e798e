// Hit records: the body and transform behind a hit collider.
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Ref<Rigidbody> RaycastHit::rigidbody() const { return m_Collider ? m_Collider->attachedRigidbody() : Ref<Rigidbody>(); }

Ref<Transform> RaycastHit::transform() const {
    if (auto body = rigidbody()) return body->transform();
    return m_Collider ? m_Collider->transform() : Ref<Transform>();
}

} // namespace engine
