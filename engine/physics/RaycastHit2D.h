// RaycastHit2D: what a 2D cast hit: the point, the surface normal, the distance and fraction
// along the cast, and the collider. Tests true when something was hit.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

class ENGINE_PHYSICS_API RaycastHit2D {
public:
    // Out of line: whether the collider is alive needs the whole Collider2D type.
    explicit operator bool() const;
    const Vector2& point() const { return m_Point; }
    void SetPoint(const Vector2& p) { m_Point = p; }
    const Vector2& normal() const { return m_Normal; }
    void SetNormal(const Vector2& n) { m_Normal = n; }
    float distance() const { return m_Distance; }
    void SetDistance(float d) { m_Distance = d; }
    // The distance as a share of the cast's length (0 for infinite casts' very start).
    float fraction() const { return m_Fraction; }
    void SetFraction(float f) { m_Fraction = f; }
    const Ref<Collider2D>& collider() const { return m_Collider; }
    void SetCollider(Ref<Collider2D> c) { m_Collider = std::move(c); }
    Ref<Rigidbody2D> rigidbody() const;
    Ref<Transform> transform() const;

private:
    Vector2 m_Point{0.0f}, m_Normal{0.0f};
    float m_Distance = 0.0f, m_Fraction = 0.0f;
    Ref<Collider2D> m_Collider;
};

} // namespace engine
