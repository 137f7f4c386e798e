// Capsule shapes: a Bullet capsule along the chosen axis. Bullet counts only the cylinder part
// in its height; ours counts the caps too.
#include "engine/physics/CapsuleShapeCollider.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleShapeCollider::BuildShape(const Vector3& scale, std::shared_ptr<void>&) const {
    Vector3 s = glm::abs(scale);
    const int a = m_Direction, b = (a + 1) % 3, c = (a + 2) % 3;
    float r = std::max(m_Radius * std::max(s[b], s[c]), 1e-4f);
    float h = m_Height * s[a];
    float cylinder = std::max(h - 2.0f * r, 0.0f);
    switch (a) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

} // namespace engine
