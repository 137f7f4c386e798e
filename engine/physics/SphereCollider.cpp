// Sphere colliders: a Bullet sphere whose radius follows the largest axis of the object's scale.
#include "engine/physics/SphereCollider.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale, std::shared_ptr<void>&) const {
    Vector3 s = glm::abs(scale);
    float r = m_Radius * std::max(s.x, std::max(s.y, s.z));
    return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

} // namespace engine
