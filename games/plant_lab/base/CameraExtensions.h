// Points where a camera's ray through a screen or viewport point meets a plane, and whether a
// world point lies inside the camera's view sideways (its depth is not tested).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Gruvio {

struct GAMES_PLANT_LAB_API CameraExtensions {
    // The ray through the screen point (pixels, depth 0) meets the plane at origin + direction * t,
    // t = (-dot(n, origin) - d) / dot(n, direction); t = 0 (the ray's origin) when the ray runs
    // along the plane. Also behind the camera (t below 0).
    static engine::Vector3 ScreenPositionToPositionOnPlane(const engine::Camera& camera,
                                                           const engine::Vector3& screenPosition,
                                                           const engine::Plane& plane);
    // The same through a viewport point (0 to 1 across the view).
    static engine::Vector3 ViewPortPositionToPositionOnPlane(const engine::Camera& camera,
                                                             const engine::Vector3& position,
                                                             const engine::Plane& plane);
    // 0 < x < 1 and 0 < y < 1 in the viewport.
    static bool IsPositionWithinFrustum(const engine::Camera& camera, const engine::Vector3& worldPosition);
    // Where a ray meets a plane, as above.
    static engine::Vector3 RayOnPlane(const engine::Ray& ray, const engine::Plane& plane);
};

} // namespace Gruvio
