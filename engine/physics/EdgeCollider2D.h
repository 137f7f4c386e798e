// EdgeCollider2D: an open chain of line segments through the points (at least two). Edges have
// no inside: OverlapPoint is always false, rays and bodies meet them from either side.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider2D.h"

namespace engine {

class ENGINE_PHYSICS_API EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return m_Points; }
    // False (and nothing changes) for fewer than two points.
    bool SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(m_Points.size()); }
    int edgeCount() const { return pointCount() - 1; }

protected:
    void BuildShapes(const physics_internal::ShapeFrame2D& frame,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vector2> m_Points;
};

} // namespace engine
