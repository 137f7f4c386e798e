// CapsuleShapeCollider: the capsule both the capsule collider and the character controller are
// made of: a centre, a radius and a height that counts the end caps (a height below twice the
// radius gives a sphere), along one local axis (0 = x, 1 = y, 2 = z). The radius follows the
// larger scale of the two other axes, the height the scale of its own axis. Not a component of
// its own: CapsuleCollider lets the axis be chosen, CharacterController stands upright.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider.h"

namespace engine {

class ENGINE_PHYSICS_API CapsuleShapeCollider : public Collider {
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
    float height() const { return m_Height; }
    void SetHeight(float h) {
        m_Height = h < 0 ? 0 : h;
        ShapeChanged();
    }

protected:
    explicit CapsuleShapeCollider(int direction) : m_Direction(direction) {}
    int axis() const { return m_Direction; }
    void SetAxis(int d) {
        m_Direction = d < 0 || d > 2 ? 1 : d;
        ShapeChanged();
    }
    Vector3 ShapeCenter() const override { return m_Center; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, std::shared_ptr<void>& keepAlive) const override;

private:
    Vector3 m_Center{0.0f};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

} // namespace engine
