// The toolkit's anchor (see the header).
#include "games/kit/sprite_ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace GamesKit {

// Places an object by turning its side into a point of the view, adding the offsets and writing
// the world position. Start and Update both go through Place, which works everything out afresh
// from the camera and the screen size, so a changed screen needs no notice. Only a camera found by
// layer is kept between calls.
const char* ToString(UIAnchor::Side side) {
    switch (side) {
    case UIAnchor::Side::BottomLeft: return "BottomLeft";
    case UIAnchor::Side::Left: return "Left";
    case UIAnchor::Side::TopLeft: return "TopLeft";
    case UIAnchor::Side::Top: return "Top";
    case UIAnchor::Side::TopRight: return "TopRight";
    case UIAnchor::Side::Right: return "Right";
    case UIAnchor::Side::BottomRight: return "BottomRight";
    case UIAnchor::Side::Bottom: return "Bottom";
    case UIAnchor::Side::Center: return "Center";
    }
    return "?";
}

engine::Vector2 UIAnchor::SidePoint(Side side) {
    switch (side) {
    case Side::BottomLeft: return {0.0f, 0.0f};
    case Side::Left: return {0.0f, 0.5f};
    case Side::TopLeft: return {0.0f, 1.0f};
    case Side::Top: return {0.5f, 1.0f};
    case Side::TopRight: return {1.0f, 1.0f};
    case Side::Right: return {1.0f, 0.5f};
    case Side::BottomRight: return {1.0f, 0.0f};
    case Side::Bottom: return {0.5f, 0.0f};
    case Side::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

engine::Ref<engine::Camera> UIAnchor::Camera() {
    if (uiCamera) return uiCamera;
    // Layer 13 gives the bit 8192, tested against each camera's mask.
    const int layerBit = 1 << gameObject()->layer();
    for (const auto& camera : engine::Camera::allCameras())
        if (camera && (camera->cullingMask() & layerBit)) return uiCamera = camera;
    // The main camera is not stored in uiCamera, so a camera that draws this layer and turns up
    // later is still taken.
    return engine::Camera::main();
}

bool UIAnchor::Place() {
    auto camera = Camera();
    if (!camera) return false;
    // Side Right with a relativeOffset of (-0.1, 0) gives (0.9, 0.5).
    const engine::Vector2 at = SidePoint(side) + relativeOffset;
    const engine::Vector3 point = camera->ViewportToWorldPoint({at.x, at.y, 0.0f});
    // The world size of one screen pixel, from the view's span over the screen's pixels.
    const engine::Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 far = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // A view 10 units wide on a screen of 1000 pixels gives 0.01 a pixel, so a pixelOffset.x of 20
    // moves the object 0.2 units. A screen size of zero gives 0 instead of a division by zero.
    const engine::Vector2 perPixel{w > 0.0f ? (far.x - corner.x) / w : 0.0f, h > 0.0f ? (far.y - corner.y) / h : 0.0f};
    auto t = transform();
    const engine::Vector3 p = t->position();
    t->SetPosition({point.x + pixelOffset.x * perPixel.x, point.y + pixelOffset.y * perPixel.y, p.z});
    return true;
}

void UIAnchor::Start() {
    Place();
    if (runOnlyOnce) SetEnabled(false);
}

void UIAnchor::Update() {
    Place();
    // Reached with runOnlyOnce set when the flag was turned on after Start: the object is placed
    // one last time.
    if (runOnlyOnce) SetEnabled(false);
}

} // namespace GamesKit
