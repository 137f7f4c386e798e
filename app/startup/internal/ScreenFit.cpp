// ScreenFit: the camera's size from the design area and the aspect, pins placed in the safe area.
#include "app/startup/internal/ScreenFit.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace PipkinApp {

// The size is half the view's height, and half its width is size times aspect, so the design's
// width needs x / aspect. For 8.8 by 5, an aspect of 2 asks for 4.4 and the height's 5 wins; an
// aspect of 0.5 gives 17.6. The negated test also catches a NaN aspect.
float ScreenFit::OrthographicSizeFor(engine::Vector2 designHalfSize, float aspect) {
    if (!(aspect > 0.0f)) return designHalfSize.y;
    return std::max(designHalfSize.y, designHalfSize.x / aspect);
}

// A copied component still refers to the original's objects; the map turns these references to
// their copies.
void ScreenFit::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(Camera);
    map.Remap(Cover);
    for (auto& pin : Pins) map.Remap(pin.target);
}

void ScreenFit::Start() { Apply(); }

// Holds one flag per pin in the order of Pins, as Apply looks them up by index.
std::vector<bool> ScreenFit::PinsInSafeArea() const {
    std::vector<bool> flags;
    for (const Pin& pin : Pins) flags.push_back(!pin.inSafeArea || pin.inSafeArea());
    return flags;
}

void ScreenFit::LateUpdate() {
    const engine::Rect safe = engine::Screen::safeArea();
    // Adding or removing a pin also changes the flags' length and so triggers a new fit; a moved
    // camera, a new margin or a new DesignHalfSize alone does not.
    if (engine::Screen::width() == m_Width && engine::Screen::height() == m_Height && safe == m_SafeArea &&
        PinsInSafeArea() == m_PinsInSafeArea)
        return;
    Apply();
}

void ScreenFit::Apply() {
    m_Width = engine::Screen::width();
    m_Height = engine::Screen::height();
    m_SafeArea = engine::Screen::safeArea();
    // Runs before the camera check, so the canvases follow the safe area even without a camera.
    for (auto& resizer : GetComponentsInChildren<VumoUI::SafeAreaCanvasResizer>(true)) resizer->ResizeRootToSafeArea();
    if (!Camera || m_Width <= 0 || m_Height <= 0) return;

    const float aspect = static_cast<float>(m_Width) / static_cast<float>(m_Height);
    const float size = OrthographicSizeFor(DesignHalfSize, aspect);
    if (Camera->orthographicSize() != size) Camera->SetOrthographicSize(size);

    if (Cover && CoverSize.x > 0.0f && CoverSize.y > 0.0f) {
        const float cover = std::max(2.0f * size * aspect / CoverSize.x, 2.0f * size / CoverSize.y);
        engine::Vector3 scale = Cover->localScale();
        Cover->SetLocalScale({CoverSize.x * cover, CoverSize.y * cover, scale.z});
    }

    // The safe area in world units, from the view's lower-left corner.
    const engine::Vector3 eye = Camera->transform()->position();
    // The view is 2 * size units high: size 5 over 500 pixels gives 0.02 units a pixel, so a 40
    // pixel inset moves an edge by 0.8.
    const float unitsPerPixel = 2.0f * size / static_cast<float>(m_Height);
    const float left = eye.x - size * aspect + m_SafeArea.x * unitsPerPixel;
    const float bottom = eye.y - size + m_SafeArea.y * unitsPerPixel;
    const float right = left + m_SafeArea.width * unitsPerPixel;
    const float top = bottom + m_SafeArea.height * unitsPerPixel;
    // The whole view, for pins that may reach under a notch.
    const float viewLeft = eye.x - size * aspect, viewBottom = eye.y - size;
    const float viewRight = eye.x + size * aspect, viewTop = eye.y + size;
    // Asked once here, so placing the pins and the next LateUpdate comparison use the same
    // answers.
    m_PinsInSafeArea = PinsInSafeArea();
    for (std::size_t i = 0; i < Pins.size(); ++i) {
        const Pin& pin = Pins[i];
        if (!pin.target) continue;
        const bool safe = m_PinsInSafeArea[i];
        const bool onLeft = pin.corner == Corner::TopLeft || pin.corner == Corner::BottomLeft;
        const bool onTop = pin.corner == Corner::TopLeft || pin.corner == Corner::TopRight;
        // Starts from the current world position so that z is kept.
        engine::Vector3 world = pin.target->position();
        world.x = onLeft ? (safe ? left : viewLeft) + pin.margin.x : (safe ? right : viewRight) - pin.margin.x;
        world.y = onTop ? (safe ? top : viewTop) - pin.margin.y : (safe ? bottom : viewBottom) + pin.margin.y;
        pin.target->SetPosition(world);
    }
}

} // namespace PipkinApp
