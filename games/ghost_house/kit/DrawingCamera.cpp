// The camera that draws an object.
#include "games/ghost_house/kit/DrawingCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Wispen {

engine::Camera* DrawingCamera(const engine::GameObject* object) {
    auto main = engine::Camera::main();
    if (!object) return main.get();
    // The culling mask has one bit per layer, so layer 3 tests the value 8.
    const int bit = 1 << object->layer();
    if (main && (main->cullingMask() & bit)) return main.get();
    engine::Camera* best = nullptr;
    for (const auto& camera : engine::Camera::allCameras())
        if (camera && camera != main && (camera->cullingMask() & bit) && (!best || camera->depth() > best->depth()))
            best = camera.get();
    // Falls back to the main camera when no camera draws the layer; that can be null, so callers
    // must check the result.
    return best ? best : main.get();
}

} // namespace Wispen
