// Box colliders: a Bullet box scaled by the object's scale, without a collision margin so that
// its faces lie exactly where the box says.
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale, std::shared_ptr<void>&) const {
    Vector3 half = glm::abs(scale) * m_Size * 0.5f;
    auto box = std::make_unique<btBoxShape>(physics_internal::ToBt(glm::max(half, Vector3(1e-4f))));
    box->setMargin(0.0f);
    return box;
}

} // namespace engine
