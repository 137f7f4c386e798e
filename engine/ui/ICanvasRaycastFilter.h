// ICanvasRaycastFilter: a component that may veto a pointer hit on graphics at or below its
// object (a canvas group that lets pointers through, a mask outside of which nothing is hit).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `sp` is the screen point in pixels; the camera is null for screen overlays.
    virtual bool IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const = 0;
};

} // namespace engine
