// BoxCollider: a box of the given size around a centre, in the object's local space.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider.h"

namespace engine {

class ENGINE_PHYSICS_API BoxCollider : public Collider {
public:
    const Vector3& center() const { return m_Center; }
    void SetCenter(const Vector3& c) {
        m_Center = c;
        ShapeChanged();
    }
    const Vector3& size() const { return m_Size; }
    void SetSize(const Vector3& s) {
        m_Size = glm::abs(s);
        ShapeChanged();
    }

protected:
    Vector3 ShapeCenter() const override { return m_Center; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, std::shared_ptr<void>& keepAlive) const override;

private:
    Vector3 m_Center{0.0f};
    Vector3 m_Size{1.0f};
};

} // namespace engine
