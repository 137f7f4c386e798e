// Mesh colliders: the mesh's triangles (all sub-meshes, scale baked in) in a Bullet BVH for the
// hollow kind, or their convex hull; hits on the hollow kind carry the triangle, its barycentric
// coordinate and the texture coordinate interpolated from the mesh's UVs.
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/render/MeshFilter.h"

namespace engine {

using physics_internal::MeshShapeData;

void MeshCollider::Awake() {
    // A collider added beside a mesh filter takes its mesh, as authoring does.
    if (!m_Mesh) {
        if (auto filter = GetComponent<MeshFilter>()) SetSharedMesh(filter->sharedMesh());
    }
}

uint64_t MeshCollider::ShapeSourceVersion() const {
    if (!m_Mesh) return 0;
    return m_Mesh->version() ^ (static_cast<uint64_t>(m_Mesh->GetInstanceID()) << 40);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale,
                                                           std::shared_ptr<void>& keepAlive) const {
    if (!m_Mesh || m_Mesh->vertexCount() == 0) return nullptr;
    auto data = std::make_shared<MeshShapeData>();
    for (const Vector3& v : m_Mesh->vertices()) data->vertices.push_back(physics_internal::ToBt(v * scale));
    data->indices = m_Mesh->triangles();
    data->uvs = m_Mesh->uv();
    if (m_Convex) {
        if (data->vertices.size() < 4) return nullptr;
        auto hull = std::make_unique<btConvexHullShape>();
        for (const btVector3& v : data->vertices) hull->addPoint(v, false);
        hull->recalcLocalAabb();
        hull->setMargin(0.001f);
        keepAlive = data;
        return hull;
    }
    if (data->indices.size() < 3) return nullptr;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(data->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    data->array = std::make_unique<btTriangleIndexVertexArray>();
    data->array->addIndexedMesh(part, PHY_INTEGER);
    auto shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true, true);
    keepAlive = data;
    return shape;
}

void MeshCollider::CompleteMeshHit(RaycastHit& hit, int triangle, const Matrix4x4& localToWorld) const {
    if (!m_Mesh || triangle < 0) return;
    // (one triangle looked up, not every sub-mesh's list copied for each hit)
    const auto& vertices = m_Mesh->vertices();
    int i0 = 0, i1 = 0, i2 = 0;
    if (!m_Mesh->GetTriangle(triangle, i0, i1, i2)) return;
    const int count = static_cast<int>(vertices.size());
    if (i0 >= count || i1 >= count || i2 >= count) return;
    const Vector3 a = MultiplyPoint3x4(localToWorld, vertices[i0]);
    const Vector3 b = MultiplyPoint3x4(localToWorld, vertices[i1]);
    const Vector3 c = MultiplyPoint3x4(localToWorld, vertices[i2]);
    // Barycentric coordinate of the hit point in the triangle's plane.
    const Vector3 v0 = b - a, v1 = c - a, v2 = hit.point() - a;
    const float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    const float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    const float denom = d00 * d11 - d01 * d01;
    Vector3 bary{1.0f, 0.0f, 0.0f};
    if (std::fabs(denom) > 1e-20f) {
        const float v = (d11 * d20 - d01 * d21) / denom;
        const float w = (d00 * d21 - d01 * d20) / denom;
        bary = {1.0f - v - w, v, w};
    }
    hit.SetTriangleIndex(triangle);
    hit.SetBarycentricCoordinate(bary);
    const auto& uv = m_Mesh->uv();
    if (uv.size() == vertices.size()) hit.SetTextureCoord(uv[i0] * bary.x + uv[i1] * bary.y + uv[i2] * bary.z);
    const auto& uv2 = m_Mesh->uv2();
    if (uv2.size() == vertices.size()) hit.SetTextureCoord2(uv2[i0] * bary.x + uv2[i1] * bary.y + uv2[i2] * bary.z);
}

} // namespace engine
