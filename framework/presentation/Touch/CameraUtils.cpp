// Screen-to-world helpers for touches.
#include "framework/presentation/Touch/CameraUtils.h"

#include "engine/core/GameObject.h"

#include <functional>

namespace VumoTouch {

using engine::Ref;

// Turns screen points and touches into points at the depth of a given transform, before or after
// conversion to world space. The touch versions reduce to the point versions, the world versions
// build on ScreenToCameraPoint, and the overloads without a camera look one up with FindRootCamera
// first. Missing inputs do not stop the chain but fall back to zeros or to the unconverted point.
Ref<engine::Camera> CameraUtils::FindRootCamera(const Ref<engine::Transform>& transform) {
    return FindRootCamera(transform, "MainCamera");
}

Ref<engine::Camera> CameraUtils::FindRootCamera(const Ref<engine::Transform>& transform, std::string_view tag) {
    if (!transform) return nullptr;
    // Searching from the root rather than from the transform also finds a camera in a sibling
    // branch.
    auto top = transform->root();
    for (auto& camera : top->GetComponentsInChildren<engine::Camera>(false)) {
        if (camera && camera->gameObjectPtr()->CompareTag(tag)) return camera;
    }
    return nullptr;
}

engine::Vector3 CameraUtils::ScreenToCameraPoint(engine::Vector2 point, const Ref<engine::Transform>& transform,
                                                 const Ref<engine::Camera>& camera) {
    // The depth is measured along the world z axis, not along the camera's view direction: a
    // transform at z 5 and a camera at z -10 give 15. If either is missing the depth is 0.
    float z = transform && camera ? transform->position().z - camera->transform()->position().z : 0.0f;
    return {point.x, point.y, z};
}

engine::Vector3 CameraUtils::ScreenToWorldPoint(engine::Vector2 point, const Ref<engine::Transform>& transform,
                                                const Ref<engine::Camera>& camera) {
    engine::Vector3 p = ScreenToCameraPoint(point, transform, camera);
    // Without a camera the result stays in screen coordinates with z 0.
    return camera ? camera->ScreenToWorldPoint(p) : p;
}

engine::Vector3 CameraUtils::TouchToCameraPoint(const TouchPtr& touch, const Ref<engine::Transform>& transform,
                                                const Ref<engine::Camera>& camera) {
    return ScreenToCameraPoint(touch ? touch->Position() : engine::Vector2{0.0f}, transform, camera);
}

engine::Vector3 CameraUtils::TouchToWorldPoint(const TouchPtr& touch, const Ref<engine::Transform>& transform,
                                               const Ref<engine::Camera>& camera) {
    // A null touch counts as the screen point (0, 0), so a caller that must tell the two apart has
    // to check the touch first.
    return ScreenToWorldPoint(touch ? touch->Position() : engine::Vector2{0.0f}, transform, camera);
}

engine::Vector3 CameraUtils::ScreenToCameraPoint(engine::Vector2 point, const Ref<engine::Transform>& transform) {
    // The lookup searches the hierarchy on every call; a caller converting many points can find
    // the camera once and use the overload that takes it.
    return ScreenToCameraPoint(point, transform, FindRootCamera(transform));
}
engine::Vector3 CameraUtils::ScreenToWorldPoint(engine::Vector2 point, const Ref<engine::Transform>& transform) {
    return ScreenToWorldPoint(point, transform, FindRootCamera(transform));
}
engine::Vector3 CameraUtils::TouchToCameraPoint(const TouchPtr& touch, const Ref<engine::Transform>& transform) {
    return TouchToCameraPoint(touch, transform, FindRootCamera(transform));
}
engine::Vector3 CameraUtils::TouchToWorldPoint(const TouchPtr& touch, const Ref<engine::Transform>& transform) {
    return TouchToWorldPoint(touch, transform, FindRootCamera(transform));
}

} // namespace VumoTouch
