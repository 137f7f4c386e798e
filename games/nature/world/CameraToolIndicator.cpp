// Placing the camera tool's frame around its middle mark.
#include "games/nature/world/CameraToolIndicator.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Feldra {

// Lays a square frame around the middle mark once, at Start, and reports how high that mark stands
// on screen. HalfSize takes the smaller of the view's half height and half width: with o = 5, a
// 1920x1080 screen gives 5 * 0.65 = 3.25 and a 1080x1920 one 2.8125 * 0.65, about 1.83. A height
// of 0 gives 0 and skips the division.
float CameraToolIndicator::HalfSize(float o, float w, float h) {
    return h > 0.0f ? std::min(o, o * w / h) * kFrameShare : 0.0f;
}

void CameraToolIndicator::Start() {
    if (!MiddleIndicator) return;
    const float o = guiCamera ? guiCamera->orthographicSize() : 1.0f;
    const float a =
        HalfSize(o, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    const engine::Vector3 m = MiddleIndicator->position(), up{0, 1, 0}, right{1, 0, 0};
    if (TopLeftFrame) TopLeftFrame->SetPosition(m + a * up - a * right);
    if (TopRightFrame) TopRightFrame->SetPosition(m + a * up + a * right);
    if (BottomLeftFrame) BottomLeftFrame->SetPosition(m - a * right - a * up);
    if (BottomRightFrame) BottomRightFrame->SetPosition(m + a * right - a * up);
    if (SetPhotoIndicator) SetPhotoIndicator(MiddleIndicator);
}

// Without a camera or a mark the answer is 0.5, the middle of the screen.
float CameraToolIndicator::GetYOffset() const {
    if (!guiCamera || !MiddleIndicator) return 0.5f;
    return guiCamera->WorldToViewportPoint(MiddleIndicator->position()).y;
}

} // namespace Feldra
