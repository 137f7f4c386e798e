// The camera fitted to the screen's shape (see the header), and the shared aspect arithmetic.
#include "games/kit/AspectRatioFOV.h"

#include "engine/core/Math.h"
#include "engine/input/Screen.h"

namespace GamesKit {

// Fits a camera to the screen by blending its size or field of view between a base and a maximum
// value, according to where width over height falls between two reference aspects. Update runs
// Setup on the first frame and again whenever debug is set; Setup clears debug, so setting it asks
// for one more fit. A later change of screen shape is not noticed by itself.
float AspectRemap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float AspectBlend(float aspect, float minAspect, float maxAspect) {
    // Equal references would divide by zero; 0 keeps the base values.
    if (maxAspect == minAspect) return 0.0f;
    return engine::Mathf::Clamp01((aspect - minAspect) / (maxAspect - minAspect));
}

void AspectRatioFOV::Update() {
    if (!isInitialized || debug) Setup();
}

void AspectRatioFOV::Setup() {
    debug = false;
    _referenceMaxAspect = referenceMaxAspect.Read(mode);
    _referenceMinAspect = referenceMinAspect.Read(mode);
    if (!thisCamera) thisCamera = GetComponent<engine::Camera>();
    const int height = engine::Screen::height();
    // A screen without height counts as aspect 0, which ends at the base values when the
    // references are positive and in ascending order.
    currentAspect = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
    // With references 1.5 and 2, an aspect of 1.75 gives 0.5, halfway from base to maximum;
    // aspects outside the range stay at its ends.
    const float t = AspectBlend(currentAspect, _referenceMinAspect, _referenceMaxAspect);
    if (thisCamera) {
        if (thisCamera->orthographic()) thisCamera->SetOrthographicSize(baseSize + t * (maxSize - baseSize));
        else thisCamera->SetFieldOfView(baseFov + t * (maxFov - baseFov));
    }
    isInitialized = true;
}

} // namespace GamesKit
