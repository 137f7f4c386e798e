// CameraManager: the scene's interface and main cameras, set on the scene object; interface
// buttons take their camera from it.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"

#include "engine/render/Camera.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CameraManager : public SingleBehaviour<CameraManager> {
public:
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::Camera> mainCamera;
};

} // namespace Gruvio
