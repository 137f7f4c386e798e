// RaycastResult: one object under a pointer as a raycaster found it, with what the event system
// needs to order hits from several canvases and cameras.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0; // along the camera ray; 0 for screen overlays
    float index = 0;    // order in which the raycaster reported it
    int depth = 0;      // draw order within the root canvas (higher is on top)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition{0};
    Vector3 worldNormal{0};
    Vector2 screenPosition{0};
    int displayIndex = 0;

    bool isValid() const { return module != nullptr && static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

} // namespace engine
