// Collider2D: the base of the 2D collider shapes, in the plane of the object's x and y (its z
// is the depth that queries may filter by). A collider follows its object's transform (scale
// included). Without a Rigidbody2D on its object or a parent it is static; with one it is part of
// that body. A trigger reports overlaps instead of colliding. OverlapPoint and bounds read the
// transform as it is now, so they need no world step.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <memory>
#include <vector>

class b2Shape;

namespace engine {

class Rigidbody2D;
namespace physics_internal {
struct Collider2DState;
struct ShapeFrame2D;
class PhysicsWorld2D;
} // namespace physics_internal

class ENGINE_PHYSICS_API Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    const Vector2& offset() const { return m_Offset; }
    void SetOffset(const Vector2& o) {
        m_Offset = o;
        ShapeChanged();
    }
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool t);
    // Mass per unit area, used when the body computes its mass from its colliders.
    float density() const { return m_Density; }
    void SetDensity(float d) {
        m_Density = d < 0 ? 0 : d;
        ShapeChanged();
    }
    // The surface material, maybe shared with other colliders (null: friction 0.4, no bounce). Its
    // friction and bounciness are read again at every step, so a change to it takes effect at the
    // next one (on every collider that shares it).
    const Ref<PhysicsMaterial2D>& sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Ref<PhysicsMaterial2D> m) {
        m_Material = std::move(m);
        m_OwnMaterial = false;
        ShapeChanged();
    }
    // This collider's own copy of its material, made on first use ("<name> (Instance)"): changes to
    // it touch this collider only. A copied collider shares the material until it asks for its own.
    Ref<PhysicsMaterial2D> material();
    float friction() const { return m_Material ? m_Material->friction() : 0.4f; }
    float bounciness() const { return m_Material ? m_Material->bounciness() : 0.0f; }

    Ref<Rigidbody2D> attachedRigidbody() const;
    // The world box around the shape (z: the object's depth, no thickness).
    Bounds bounds() const;
    // Whether the world point lies inside the shape (edges have no inside); false while disabled.
    bool OverlapPoint(const Vector2& point) const;
    // Whether this collider touches the other one, or one on the layers, after the last step.
    bool IsTouching(const Ref<Collider2D>& other) const;
    bool IsTouchingLayers(int layerMask = ~0) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    physics_internal::Collider2DState& state() const { return *m_State; }

protected:
    void ShapeChanged() { ++m_ShapeVersion; }
    // The shapes in the target frame: frame.Map takes points of the collider's own plane (offset
    // not yet applied) into that frame; frame.radiusScale scales radii.
    virtual void BuildShapes(const physics_internal::ShapeFrame2D& frame,
                             std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

private:
    friend class physics_internal::PhysicsWorld2D;
    Vector2 m_Offset{0.0f};
    bool m_IsTrigger = false;
    float m_Density = 1.0f;
    Ref<PhysicsMaterial2D> m_Material;
    bool m_OwnMaterial = false;
    uint64_t m_ShapeVersion = 1;
    std::unique_ptr<physics_internal::Collider2DState> m_State;
};

} // namespace engine
