// The main scene's working parts, put together on the scene's fixed objects: the colour table and
// the world, the ball, the orbit camera and its target, the touch routing and the tool controller
// with its control panels, the interface camera with the screen fade, the thumbnail camera, the
// back button, the camera-offset recorder and the selection ring; and the hooks through which the
// level start, the world and the level reader reach them.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"

namespace Tinkra::Scripts {

class LevelStart;

struct MainSceneObjects {
    engine::Ref<engine::GameObject> root, camera, worldHolder, colorSettings, touchController, toolController,
        screenShotCamera, quitButton;
    LevelStart* levelStart = nullptr;
};

GAMES_INVENTIONS_API void AssembleMainScene(const MainSceneObjects& scene);

} // namespace Tinkra::Scripts
