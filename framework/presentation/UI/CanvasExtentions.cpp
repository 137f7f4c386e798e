// CanvasExtentions: corners to screen points, flipped to a top-left origin.
#include "framework/presentation/UI/CanvasExtentions.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransformUtility.h"

namespace VumoUI {

// Projects two opposite corners of the element to the screen and measures y from the top; a null
// element gives a default rectangle.
engine::Rect CanvasExtentions::GetScreenRect(const engine::Canvas* canvas, const engine::RectTransform* element) {
    if (!element) return {};
    std::array<engine::Vector3, 4> corners;
    element->GetWorldCorners(corners);
    // The camera stays null for overlay canvases and for a null canvas.
    const engine::Camera* camera = nullptr;
    if (canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->worldCamera();
    const engine::Vector2 topLeft = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    const engine::Vector2 bottomRight = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
    const float height = static_cast<float>(engine::Screen::height());
    // On a screen 1080 high, corner heights 1000 and 900 become 80 and 180, a height of 100.
    const float topY = height - topLeft.y, bottomY = height - bottomRight.y;
    return {topLeft.x, topY, bottomRight.x - topLeft.x, bottomY - topY};
}

} // namespace VumoUI
