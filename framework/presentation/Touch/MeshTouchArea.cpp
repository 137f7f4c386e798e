// Mesh touch areas: the camera ray against the triangles of each mesh, in world space, each mesh
// placed by its own filter's object (where it is drawn), also for filters on child objects. This
// is the test a temporary mesh collider per filter would make, without building one.
#include "framework/presentation/Touch/MeshTouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace VumoTouch {

using engine::Vector3;

namespace {

// Distance along the ray to the triangle, both faces; false on a miss.
bool RayTriangle(const engine::Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, float& distance) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vector3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    distance = glm::dot(e2, q) * inv;
    return distance >= 0.0f;
}

} // namespace

const std::vector<engine::Ref<engine::MeshFilter>>& MeshTouchArea::MeshFilters() {
    if (IsDirty || !m_HasMeshFilters) {
        m_MeshFilters = GetComponentsInChildren<engine::MeshFilter>(false);
        m_HasMeshFilters = true;
    }
    return m_MeshFilters;
}

bool MeshTouchArea::HitTest(const Vector3& screenPoint) {
    if (!TouchArea::HitTest(screenPoint)) return false;
    if (!Camera) return false;
    const engine::Ray ray = Camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    const float maxDistance = Camera->farClipPlane();
    for (const auto& filter : MeshFilters()) {
        if (!filter || !filter->sharedMesh()) continue;
        const auto& mesh = *filter->sharedMesh();
        const engine::Matrix4x4& m = filter->transform()->localToWorldMatrix();
        const auto& vertices = mesh.vertices();
        for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
            const auto& indices = mesh.GetIndices(sub);
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                Vector3 a = engine::MultiplyPoint3x4(m, vertices[indices[i]]);
                Vector3 b = engine::MultiplyPoint3x4(m, vertices[indices[i + 1]]);
                Vector3 c = engine::MultiplyPoint3x4(m, vertices[indices[i + 2]]);
                float d = 0.0f;
                if (RayTriangle(ray, a, b, c, d) && d <= maxDistance) return true;
            }
        }
    }
    return false;
}

} // namespace VumoTouch
