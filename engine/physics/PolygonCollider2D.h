// PolygonCollider2D: one or more closed paths (outlines, convex or not, in either winding). Each
// path is split into convex pieces for the simulation; a point is inside when it lies inside any
// path. Paths with fewer than three distinct points are ignored.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider2D.h"

namespace engine {

class ENGINE_PHYSICS_API PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // The first path.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> points);
    int pathCount() const { return static_cast<int>(m_Paths.size()); }
    void SetPathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    int GetTotalPointCount() const;

protected:
    void BuildShapes(const physics_internal::ShapeFrame2D& frame,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<std::vector<Vector2>> m_Paths;
};

} // namespace engine
