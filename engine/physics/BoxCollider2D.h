// BoxCollider2D: a rectangle of the given size around the offset.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider2D.h"

namespace engine {

class ENGINE_PHYSICS_API BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return m_Size; }
    void SetSize(const Vector2& s) {
        m_Size = glm::abs(s);
        ShapeChanged();
    }

protected:
    void BuildShapes(const physics_internal::ShapeFrame2D& frame,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    Vector2 m_Size{1.0f};
};

} // namespace engine
