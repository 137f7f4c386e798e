// FingerUtils: from a finger's screen point to the world: points on the ground (y = 0) and back
// (z = 0) planes, picking objects by their colliders, a point at an object's distance, and the
// turn between two fingers. Screen points are pixels from the lower left; the main camera is used
// unless one is given, and every function answers "nothing" without a camera.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <optional>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API FingerUtils {
public:
    // Where the main camera's ray through the point meets y = 0 (z = 0); none when it never does.
    static std::optional<engine::Vector3> GetWorldPos(const engine::Vector2& screenPos);
    static std::optional<engine::Vector3> GetWorldPosZ(const engine::Vector2& screenPos);

    // Whether the ray through the point hits the object's own collider within 100 units.
    static bool tryPickObject(const engine::Ref<engine::GameObject>& object, const engine::Vector2& screenPos);
    static bool tryPickObjectWithCamera(const engine::Ref<engine::GameObject>& object, const engine::Vector2& screenPos,
                                        const engine::Ref<engine::Camera>& camera);

    // The object of the first collider the ray hits, at any distance; null when none.
    static engine::Ref<engine::GameObject> PickObject(const engine::Vector2& screenPos);
    static engine::Ref<engine::GameObject> PickObjectWithCamera(const engine::Vector2& screenPos,
                                                                const engine::Ref<engine::Camera>& camera);

    // The point on the camera's ray through the point at the camera's distance from activeObject.
    static std::optional<engine::Vector3> GetWorldPosWithCamera(const engine::Vector2& screenPos,
                                                                const engine::Ref<engine::Camera>& camera,
                                                                const engine::Ref<engine::GameObject>& activeObject);

    // The turn about the vertical axis by -atan2(dy, dx) degrees, (dx, dy) being the first finger's
    // point minus the second's; no turn unless both fingers are known.
    static engine::Quaternion fingerAngle(const std::optional<engine::Vector2>& firstFinger,
                                          const std::optional<engine::Vector2>& secondFinger);
    // The same for two fingers of this frame's touches, by finger id.
    static engine::Quaternion fingerAngle(int firstFinger, int secondFinger);

    static constexpr float kPickDistance = 100.0f;
};

} // namespace Tinkra::Scripts::Utilities
