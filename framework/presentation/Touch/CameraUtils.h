// CameraUtils: small screen-to-world conversions for touches: the root camera of a hierarchy
// (by tag, "MainCamera" unless told), and the world point under a screen point at the depth of a
// given transform.
#pragma once

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <string_view>

namespace VumoTouch {

class CameraUtils {
public:
    static engine::Ref<engine::Camera> FindRootCamera(const engine::Ref<engine::Transform>& transform);
    // The first camera, in hierarchy order, on the top object of the transform's hierarchy or
    // its active descendants whose object carries the tag; null when none does.
    static engine::Ref<engine::Camera> FindRootCamera(const engine::Ref<engine::Transform>& transform,
                                                      std::string_view tag);

    // (x, y, the transform's z minus the camera's z).
    static engine::Vector3 ScreenToCameraPoint(engine::Vector2 point, const engine::Ref<engine::Transform>& transform,
                                               const engine::Ref<engine::Camera>& camera);
    static engine::Vector3 ScreenToWorldPoint(engine::Vector2 point, const engine::Ref<engine::Transform>& transform,
                                              const engine::Ref<engine::Camera>& camera);
    static engine::Vector3 TouchToCameraPoint(const TouchPtr& touch, const engine::Ref<engine::Transform>& transform,
                                              const engine::Ref<engine::Camera>& camera);
    static engine::Vector3 TouchToWorldPoint(const TouchPtr& touch, const engine::Ref<engine::Transform>& transform,
                                             const engine::Ref<engine::Camera>& camera);
    // The same through FindRootCamera(transform).
    static engine::Vector3 ScreenToCameraPoint(engine::Vector2 point, const engine::Ref<engine::Transform>& transform);
    static engine::Vector3 ScreenToWorldPoint(engine::Vector2 point, const engine::Ref<engine::Transform>& transform);
    static engine::Vector3 TouchToCameraPoint(const TouchPtr& touch, const engine::Ref<engine::Transform>& transform);
    static engine::Vector3 TouchToWorldPoint(const TouchPtr& touch, const engine::Ref<engine::Transform>& transform);
};

} // namespace VumoTouch
