// IMainCameraController: what the camera controller asks of a world camera it puts on screen (the
// overview camera and the zoom view camera). Only CameraController::SetMainCamera calls
// EnableCamera and DisableCamera, so one world camera is live at a time.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Feldra::Runtime::Nature {
class CullableCamera;
}

namespace Feldra::Runtime::Camera {

class IMainCameraController {
public:
    virtual ~IMainCameraController() = default;
    // The camera component of the controller's object.
    virtual engine::Ref<engine::Camera> GetCamera() const = 0;
    // Its culling data, which the terrain and the animals read.
    virtual engine::Ref<Nature::CullableCamera> GetCullableCamera() const = 0;
    virtual engine::Ref<engine::Transform> GetTrans() const = 0;
    // Makes the controller ready and activates its object.
    virtual void EnableCamera() = 0;
    // Deactivates its object; a flight still running on it ends.
    virtual void DisableCamera() = 0;
};

} // namespace Feldra::Runtime::Camera
