// 2D boxes: the four corners mapped into the target frame (rotation, scale and offset included).
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

// Adds one polygon for the box, or nothing when a side is zero or the mapped box comes out too
// thin. The size is tested again after mapping because the frame's scale can flatten a sound box.
void BoxCollider2D::BuildShapes(const physics_internal::ShapeFrame2D& frame,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
    const Vector2 h = m_Size * 0.5f;
    if (h.x <= 0.0f || h.y <= 0.0f) return;
    b2Vec2 corners[4] = {frame.Map({-h.x, -h.y}), frame.Map({h.x, -h.y}), frame.Map({h.x, h.y}),
                         frame.Map({-h.x, h.y})};
    // Area of the parallelogram from two edges; a mirroring scale makes the cross product
    // negative, hence fabs.
    const float area = std::fabs(b2Cross(corners[1] - corners[0], corners[3] - corners[0]));
    if (area < 1e-8f || b2Distance(corners[0], corners[1]) < b2_linearSlop ||
        b2Distance(corners[0], corners[3]) < b2_linearSlop)
        return;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(corners, 4);
    out.push_back(std::move(shape));
}

} // namespace engine
