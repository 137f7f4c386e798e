// The camera fitted to the screen's shape (see the header).
#include "games/kit/screen/AspectRatioFOV.h"

namespace GamesKit {

void AspectRatioFOV::Update() {
    if (!isInitialized || debug) Setup();
}

void AspectRatioFOV::Setup() {
    debug = false;
    // The screen is read as width / height whatever the mode.
    const float t = ReadScreen(mode, AspectMode::LANDSCAPE);
    if (!thisCamera) thisCamera = GetComponent<engine::Camera>();
    if (thisCamera) {
        if (thisCamera->orthographic()) thisCamera->SetOrthographicSize(baseSize + t * (maxSize - baseSize));
        else thisCamera->SetFieldOfView(baseFov + t * (maxFov - baseFov));
    }
    isInitialized = true;
}

} // namespace GamesKit
