// SphereCollider: a sphere around a centre; the radius grows with the largest axis of the scale.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider.h"

namespace engine {

class ENGINE_PHYSICS_API SphereCollider : public Collider {
public:
    const Vector3& center() const { return m_Center; }
    void SetCenter(const Vector3& c) {
        m_Center = c;
        ShapeChanged();
    }
    float radius() const { return m_Radius; }
    void SetRadius(float r) {
        m_Radius = r < 0 ? 0 : r;
        ShapeChanged();
    }

protected:
    Vector3 ShapeCenter() const override { return m_Center; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, std::shared_ptr<void>& keepAlive) const override;

private:
    Vector3 m_Center{0.0f};
    float m_Radius = 0.5f;
};

} // namespace engine
