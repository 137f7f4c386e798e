// The safe area's insets in the interface camera's world units.
#include "games/animal_doctor/systems/GuiNotchPositioner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <string>

namespace Pawlo {

namespace {

// Turns screen pixels into world units of the interface camera and keeps the differences between
// the screen's corners and the safe area's corners. Setup measures once and the world-unit queries
// read the stored offsets, so a later change of the safe area shows only after another Setup. The
// four edge queries return before measuring while debug is set; GetYoffset and GetXOffset measure
// regardless. Without a camera the pixel values pass through unconverted.
engine::Vector3 World(const engine::Camera* camera, float x, float y) {
    return camera ? camera->ScreenToWorldPoint({x, y, 0.0f}) : engine::Vector3(x, y, 0.0f);
}

} // namespace

void GuiNotchPositioner::Setup() {
    debug = false;
    const auto safe = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Camera* camera = guiCamera.get();
    offsetTopRight = World(camera, w, h) - World(camera, safe.xMax(), safe.yMax());
    offsetBottomLeft = World(camera, safe.xMin(), safe.yMin()) - World(camera, 0.0f, 0.0f);
    screenMiddle = World(camera, static_cast<float>(engine::Screen::width() / 2),
                         static_cast<float>(engine::Screen::height() / 2));
    isInitialized = true;
}

void GuiNotchPositioner::EnsureSetup() {
    if (!isInitialized) Setup();
}

float GuiNotchPositioner::GetYoffset(const engine::Vector3& position) {
    EnsureSetup();
    return position.y > screenMiddle.y ? offsetTopRight.y : offsetBottomLeft.y;
}

float GuiNotchPositioner::GetXOffset(const engine::Vector3& position) {
    EnsureSetup();
    return position.x > screenMiddle.x ? -offsetTopRight.x : offsetBottomLeft.x;
}

float GuiNotchPositioner::GetWidthSafeArePercentage() {
    if (debug) return 0.9039409f;
    const float w = static_cast<float>(engine::Screen::width());
    // A screen without width counts as fully usable, which also avoids a division by zero.
    return w > 0.0f ? engine::Screen::safeArea().width / w : 1.0f;
}

float GuiNotchPositioner::GetNotchOffsetInPixels() {
    if (debug) return 132.0f;
    // Read live in pixels: the bottom inset in portrait, the left inset in landscape.
    if (mode == Mode::Portrait) return engine::Screen::safeArea().yMin();
    if (mode == Mode::Landscape) return engine::Screen::safeArea().xMin();
    return 0.0f;
}

float GuiNotchPositioner::GetOffsetLeft() {
    if (debug) return debugOffset;
    EnsureSetup();
    return offsetBottomLeft.x;
}

float GuiNotchPositioner::GetOffsetRight() {
    if (debug) return -debugOffset;
    EnsureSetup();
    return -offsetTopRight.x;
}

float GuiNotchPositioner::GetOffsetTop() {
    if (debug) return -debugOffset;
    EnsureSetup();
    return -offsetTopRight.y;
}

float GuiNotchPositioner::GetOffsetBottom() {
    if (debug) return -debugOffset;
    EnsureSetup();
    return offsetBottomLeft.y;
}

void GUI_Notch_Movable::Start() {
    auto root = transform()->root();
    notchPositioner = root ? root->GetComponentInChildren<GuiNotchPositioner>(true) : nullptr;
    if (!notchPositioner) return;
    const float offset = notchPositioner->GetOffsetBottom();
    engine::Debug::Log("spinner offset: " + std::to_string(offset));
    auto p = transform()->localPosition();
    // Applied once, so a safe area that changes later does not move the object.
    p.y += offset;
    transform()->SetLocalPosition(p);
}

} // namespace Pawlo
