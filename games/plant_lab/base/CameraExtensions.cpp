// Camera rays onto planes (CameraExtensions.h).
#include "games/plant_lab/base/CameraExtensions.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Gruvio {

// Turns camera rays into points on a plane: the screen and viewport methods each build a ray and
// hand it to RayOnPlane, while the frustum test works alone on viewport coordinates. Plane points
// satisfy dot(normal, p) + distance = 0, which is solved for the step along the ray. From (0, 5,
// 0) straight down onto normal (0, 1, 0), distance 0, t = -5 / -1 = 5 and the point is the origin.
engine::Vector3 CameraExtensions::RayOnPlane(const engine::Ray& ray, const engine::Plane& plane) {
    const float along = glm::dot(plane.normal, ray.direction);
    // Approximately 0: as good as parallel.
    const float t = std::fabs(along) < 1e-6f ? 0.0f : (-glm::dot(plane.normal, ray.origin) - plane.distance) / along;
    return ray.origin + ray.direction * t;
}

engine::Vector3 CameraExtensions::ScreenPositionToPositionOnPlane(const engine::Camera& camera,
                                                                  const engine::Vector3& screenPosition,
                                                                  const engine::Plane& plane) {
    return RayOnPlane(camera.ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f}), plane);
}

engine::Vector3 CameraExtensions::ViewPortPositionToPositionOnPlane(const engine::Camera& camera,
                                                                    const engine::Vector3& position,
                                                                    const engine::Plane& plane) {
    return RayOnPlane(camera.ViewportPointToRay({position.x, position.y, 0.0f}), plane);
}

bool CameraExtensions::IsPositionWithinFrustum(const engine::Camera& camera, const engine::Vector3& worldPosition) {
    const engine::Vector3 v = camera.WorldToViewportPoint(worldPosition);
    // The comparisons are strict, so a point exactly on the view's edge counts as outside.
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

} // namespace Gruvio
