// 2D circles: the centre mapped into the target frame, the radius scaled by the larger of the
// x and y scales.
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

void CircleCollider2D::BuildShapes(const physics_internal::ShapeFrame2D& frame,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
    const float r = m_Radius * frame.radiusScale;
    if (r <= 0.0f) return;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = frame.Map({0.0f, 0.0f});
    shape->m_radius = r;
    out.push_back(std::move(shape));
}

} // namespace engine
