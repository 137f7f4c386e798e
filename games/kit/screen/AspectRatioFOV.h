// AspectRatioFOV: fits a camera to the screen's shape. The screen's aspect (width / height) is
// placed between two reference aspects, clamped; an orthographic camera gets its size and a
// perspective camera its vertical field of view by that blend between the base and the maximum
// setting. Set up on the first frame, and again on a frame after debug was set.
#pragma once

#include "games/kit/screen/Export.h"

#include "games/kit/screen/AspectRatio.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace GamesKit {

class GAMES_KIT_SCREEN_API AspectRatioFOV : public engine::Component, public AspectReferences {
public:
    using Mode = AspectMode;

    Mode mode = Mode::LANDSCAPE;
    float baseSize = 1.0f;
    float maxSize = 1.0f;
    float baseFov = 40.0f;
    float maxFov = 0.0f;
    // Asks for one more set-up on the next frame.
    bool debug = false;
    // The camera fitted; the object's own when none is set.
    engine::Ref<engine::Camera> thisCamera;

    void Update() override;
    void Setup();
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return AspectRemap(value, from1, to1, from2, to2);
    }
};

} // namespace GamesKit
