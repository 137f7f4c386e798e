// Collider: the base of the 3D collider shapes. A collider follows its object's transform (scale
// included). Without a rigid body on its object or a parent it is static; with one it becomes part
// of that body. A trigger reports overlaps instead of colliding. The single-collider queries
// (Raycast, ClosestPoint, bounds) read the transform as it is now, so they need no world step.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics_internal {
struct ColliderState;
class PhysicsWorld;
} // namespace physics_internal

class ENGINE_PHYSICS_API Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    float contactOffset() const { return m_ContactOffset; }
    void SetContactOffset(float offset) { m_ContactOffset = offset > 0 ? offset : 0.0001f; }
    // The shared surface material (null: the default one).
    const Ref<PhysicMaterial>& sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Ref<PhysicMaterial> m);
    // This collider's own copy of its material, made on first use.
    Ref<PhysicMaterial> material();
    void SetMaterial(Ref<PhysicMaterial> m) { SetSharedMaterial(std::move(m)); }

    // The body this collider belongs to (on its object or the nearest parent), or null.
    Ref<Rigidbody> attachedRigidbody() const;
    // The world box around the shape; empty (zero size at the object's position) while disabled.
    Bounds bounds() const;
    // Casts the ray against this collider alone, triggers included; false when disabled or
    // inactive, on a miss, beyond maxDistance, or when the ray starts inside the collider.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The point on the collider nearest to position; position itself when it lies inside, or when
    // the collider is disabled.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal: the world's record of this collider.
    physics_internal::ColliderState& state() const { return *m_State; }

protected:
    // Subclasses call this when a shape parameter changed.
    void ShapeChanged() { ++m_ShapeVersion; }
    // Centre of the shape in the object's local space.
    virtual Vector3 ShapeCenter() const { return Vector3{0.0f}; }
    // The shape with the object's (absolute) scale applied; keepAlive holds data the shape reads.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale,
                                                         std::shared_ptr<void>& keepAlive) const = 0;
    // Mesh colliders add triangle, barycentric and texture coordinates to a hit.
    virtual void CompleteMeshHit(RaycastHit& hit, int triangle, const Matrix4x4& shapeToWorld) const {}
    // Changes when data the shape is built from changes outside the collider (a mesh's vertices).
    virtual uint64_t ShapeSourceVersion() const { return 0; }
    // True for shapes that have no inside (non-convex meshes).
    virtual bool IsConcave() const { return false; }

private:
    friend class physics_internal::PhysicsWorld;
    friend struct physics_internal::ColliderState;

    bool m_IsTrigger = false;
    float m_ContactOffset = 0.01f;
    Ref<PhysicMaterial> m_Material;
    bool m_OwnMaterial = false;
    uint64_t m_ShapeVersion = 1;
    std::unique_ptr<physics_internal::ColliderState> m_State;
};

} // namespace engine
