// FingerUtils: camera rays through finger points, against planes and colliders.
#include "games/inventions/kit/FingerUtils.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace Tinkra::Scripts::Utilities {

namespace {
// Where the main camera's ray through the point meets the plane through the origin with this
// normal, in front of the camera; none when it runs parallel or the plane lies behind.
std::optional<engine::Vector3> MeetPlane(const engine::Vector2& screenPos, const engine::Vector3& normal) {
    auto camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    // The plane passes through the origin, so a point on it has a dot product of 0 with the
    // normal. Solving that for the ray gives the division below; an origin at height 10 with a
    // direction of -0.5 in y meets the ground at 20.
    const float along = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero and give a huge or infinite
    // distance.
    if (std::fabs(along) < 1e-6f) return std::nullopt;
    const float enter = -glm::dot(ray.origin, normal) / along;
    if (enter < 0.0f) return std::nullopt;
    return ray.GetPoint(enter);
}

std::optional<engine::Vector2> FingerPoint(int fingerId) {
    // A finger that is not among the current touches yields no point, which fingerAngle turns into
    // the identity rotation.
    for (const auto& touch : engine::Input::touches())
        if (touch.fingerId() == fingerId) return touch.position();
    return std::nullopt;
}
} // namespace

std::optional<engine::Vector3> FingerUtils::GetWorldPos(const engine::Vector2& screenPos) {
    return MeetPlane(screenPos, engine::Vec3::up);
}

std::optional<engine::Vector3> FingerUtils::GetWorldPosZ(const engine::Vector2& screenPos) {
    return MeetPlane(screenPos, engine::Vec3::forward);
}

bool FingerUtils::tryPickObject(const engine::Ref<engine::GameObject>& object, const engine::Vector2& screenPos) {
    return tryPickObjectWithCamera(object, screenPos, engine::Camera::main());
}

bool FingerUtils::tryPickObjectWithCamera(const engine::Ref<engine::GameObject>& object,
                                          const engine::Vector2& screenPos, const engine::Ref<engine::Camera>& camera) {
    if (!object || !camera) return false;
    auto collider = object->GetComponent<engine::Collider>();
    if (!collider) return false;
    engine::RaycastHit hit;
    // The ray is tested against this one collider, unlike PickObject, which asks the physics scene
    // for a hit.
    return collider->Raycast(camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f}), hit, kPickDistance);
}

engine::Ref<engine::GameObject> FingerUtils::PickObject(const engine::Vector2& screenPos) {
    return PickObjectWithCamera(screenPos, engine::Camera::main());
}

engine::Ref<engine::GameObject> FingerUtils::PickObjectWithCamera(const engine::Vector2& screenPos,
                                                                  const engine::Ref<engine::Camera>& camera) {
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    // No distance is passed here, so kPickDistance does not limit this pick.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f}), hit)) return nullptr;
    return hit.collider() ? hit.collider()->gameObject() : nullptr;
}

std::optional<engine::Vector3> FingerUtils::GetWorldPosWithCamera(const engine::Vector2& screenPos,
                                                                  const engine::Ref<engine::Camera>& camera,
                                                                  const engine::Ref<engine::GameObject>& activeObject) {
    if (!camera || !activeObject) return std::nullopt;
    // This is the straight-line distance, not the depth along the camera's view. For an object 10
    // units away the result lies 10 units along the finger's ray, so as the finger moves the point
    // follows a sphere around the camera rather than a flat plane.
    const float distance = glm::distance(camera->transform()->position(), activeObject->transform()->position());
    return camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f}).GetPoint(distance);
}

engine::Quaternion FingerUtils::fingerAngle(const std::optional<engine::Vector2>& firstFinger,
                                            const std::optional<engine::Vector2>& secondFinger) {
    if (!firstFinger || !secondFinger) return engine::Quat::identity;
    const engine::Vector2 d = *firstFinger - *secondFinger;
    // atan2 works in radians and Euler takes degrees. A first finger straight above the second, d
    // = (0, 100), gives -90 degrees; one to its right, d = (100, 0), gives no turn. Swapping the
    // fingers turns the result by half a circle, so callers must keep their order.
    return engine::Quat::Euler(0.0f, -std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg, 0.0f);
}

engine::Quaternion FingerUtils::fingerAngle(int firstFinger, int secondFinger) {
    return fingerAngle(FingerPoint(firstFinger), FingerPoint(secondFinger));
}

} // namespace Tinkra::Scripts::Utilities
