// CameraTouch: a finger as the globe and the zoom view camera read it from the touch dispatcher's
// list of the frame. The scene hands each frame's records over in the dispatcher's order and
// copies Used back, so that a finger a camera claims is skipped by the handlers after it.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Feldra::Runtime::Camera {

struct CameraTouch {
    int Index = 0;
    // Screen position in pixels.
    engine::Vector2 Position{0};
    // Went down in this frame (the record's Press state).
    bool Pressed = false;
    // Lifted in this frame (its Release state).
    bool Released = false;
    bool Used = false;
};

using CameraTouches = std::vector<CameraTouch*>;

// The record of finger `index` in the list, or null.
inline CameraTouch* FindTouch(const CameraTouches& touches, int index) {
    for (auto* t : touches)
        if (t && t->Index == index) return t;
    return nullptr;
}

} // namespace Feldra::Runtime::Camera
