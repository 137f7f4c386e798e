// MeshCollider: the triangles of a mesh as a collider. Non-convex meshes are hollow surfaces
// (hit from their front faces unless queries hit back faces) and suit static or kinematic use;
// convex ones use the mesh's hull and may move with a dynamic body. The mesh is read when the
// collider is built and again whenever it changes.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class ENGINE_PHYSICS_API MeshCollider : public Collider {
public:
    const Ref<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) {
        m_Mesh = std::move(mesh);
        ShapeChanged();
    }
    bool convex() const { return m_Convex; }
    void SetConvex(bool convex) {
        m_Convex = convex;
        ShapeChanged();
    }

    void Awake() override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, std::shared_ptr<void>& keepAlive) const override;
    void CompleteMeshHit(RaycastHit& hit, int triangle, const Matrix4x4& shapeToWorld) const override;
    bool IsConcave() const override { return !m_Convex; }
    uint64_t ShapeSourceVersion() const override;

private:
    Ref<Mesh> m_Mesh;
    bool m_Convex = false;
};

} // namespace engine
