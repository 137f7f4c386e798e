// CircleCollider2D: a circle around the offset; the radius follows the larger of the x and y
// scales.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider2D.h"

namespace engine {

class ENGINE_PHYSICS_API CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float r) {
        m_Radius = r < 0 ? 0 : r;
        ShapeChanged();
    }

protected:
    void BuildShapes(const physics_internal::ShapeFrame2D& frame,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace engine
