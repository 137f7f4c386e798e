// The scenes' upright fitting (see the header).
#include "games/plant_lab/scenes/UprightLayout.h"

#include "games/kit/screen/AspectRatioFOV.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

#include <cmath>

namespace Gruvio::UprightLayout {

// The fitting component goes on the camera's own object; Setup comes last, once the shapes, both
// angles and the camera are in place.
void FitViewAcross(const engine::Ref<engine::Camera>& camera, float narrowestFov, float widestFov) {
    if (!camera) return;
    auto fit = camera->gameObject()->AddComponent<GamesKit::AspectRatioFOV>();
    // The screen's width over its height, placed between the two upright shapes.
    fit->mode = GamesKit::AspectRatioFOV::Mode::LANDSCAPE;
    fit->referenceMinAspect = {kNarrowestAspect, 1.0f};
    fit->referenceMaxAspect = {kWidestUprightAspect, 1.0f};
    fit->baseFov = narrowestFov;
    fit->maxFov = widestFov;
    fit->thisCamera = camera;
    fit->Setup();
}

float InterfaceHalfHeight(float halfHeight, float width, float height) {
    // Written as negated tests so that NaN sizes are turned away along with zero and negative
    // ones, before the division below.
    if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width / height)) return halfHeight;
    // A half height of 5 on 1080 x 1920 becomes 5 * 1920 / 1080, about 8.9, which leaves 5 across
    // the half width.
    return height > width ? halfHeight * height / width : halfHeight;
}

float InterfaceHalfHeight(float halfHeight) {
    return InterfaceHalfHeight(halfHeight, static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height()));
}

} // namespace Gruvio::UprightLayout
