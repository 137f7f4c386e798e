// 2D edges: one two-sided Box2D edge per segment of the chain.
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : m_Points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

// Lists that are too short are rejected before m_Points is touched, so the old chain stays and
// ShapeChanged is not called.
bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) return false;
    m_Points = std::move(points);
    ShapeChanged();
    return true;
}

void EdgeCollider2D::BuildShapes(const physics_internal::ShapeFrame2D& frame,
                                 std::vector<std::unique_ptr<b2Shape>>& out) const {
    for (size_t i = 0; i + 1 < m_Points.size(); ++i) {
        const b2Vec2 a = frame.Map(m_Points[i]), b = frame.Map(m_Points[i + 1]);
        // Lengths are compared after mapping, so scale counts. Each skipped segment leaves a gap
        // shorter than b2_linearSlop, and a chain whose points all coincide yields no shapes.
        if (b2Distance(a, b) < b2_linearSlop) continue;
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(a, b);
        out.push_back(std::move(edge));
    }
}

} // namespace engine
