// GeometryUtility: frustum planes from the rows of a world-to-clip matrix (GL's clip volume,
// -w to w on every axis) and the box test on the box's extents along each normal.
#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

#include <cmath>
#include <limits>

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    const glm::mat4 rows = glm::transpose(m);
    const Vector4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n(raw[i]);
        const float len = glm::length(n);
        // A degenerate matrix gives a plane that lets everything through rather than a NaN.
        if (!(len > 0.0f) || !std::isfinite(len)) {
            planes[i].normal = Vector3(0, 0, 1);
            planes[i].distance = std::numeric_limits<float>::max();
            continue;
        }
        planes[i].normal = n / len;
        planes[i].distance = raw[i].w / len;
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& b) {
    for (const Plane& p : planes) {
        const float r = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                        std::fabs(p.normal.z) * b.extents.z;
        if (glm::dot(p.normal, b.center) + p.distance + r < 0) return false;
    }
    return true;
}

} // namespace engine
