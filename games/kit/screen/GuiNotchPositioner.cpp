// The safe-area margins (see the header): world units through the interface camera at screen
// depth 0, pixels from the screen's safe-area rectangle (origin lower left).
#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/input/Screen.h"

namespace GamesKit {

// Measures the gap between the full screen and its safe area in world units and answers margin
// questions from it. The offset getters call EnsureSetup, which runs Setup once and then reuses
// the stored vectors, so a later change of screen or camera reaches them only through another call
// to Setup. The pixel and percentage getters also trigger Setup but read the screen again each
// time. Setup may clear debug, so whether a getter looks at debug before or after measuring
// changes its first answer.
void GuiNotchPositioner::Setup() {
    if (!guiCamera) guiCamera = GetComponent<engine::Camera>();
    const engine::Rect safe = engine::Screen::safeArea();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Without a camera the offsets and the middle keep their current values, yet the set-up still
    // counts as done and is not tried again.
    if (guiCamera) {
        auto world = [&](float x, float y) { return guiCamera->ScreenToWorldPoint({x, y, 0.0f}); };
        const engine::Vector3 safeTopRight = world(safe.x + safe.width, safe.y + safe.height);
        const engine::Vector3 screenTopRight = world(static_cast<float>(width), static_cast<float>(height));
        const engine::Vector3 origin = world(0.0f, 0.0f);
        const engine::Vector3 safeBottomLeft = world(safe.x, safe.y);
        offsetTopRight = screenTopRight - safeTopRight;
        offsetBottomLeft = safeBottomLeft - origin;
        // Integer division drops the half pixel: a width of 1125 gives 562.
        screenMiddle = world(static_cast<float>(width / 2), static_cast<float>(height / 2));
    }
    isNotched = safe.x > 0.0f;
    if (policy.setupClearsDebug) debug = false;
    isInitialized = true;
}

float GuiNotchPositioner::GetOffsetLeft() {
    EnsureSetup();
    return debug ? debugOffset : offsetBottomLeft.x;
}

float GuiNotchPositioner::GetOffsetRight() {
    EnsureSetup();
    // Negated so that adding it moves something at the right edge inwards: a debugOffset of 1
    // answers -1.
    return -(debug ? debugOffset : offsetTopRight.x);
}

float GuiNotchPositioner::GetOffsetBottom() {
    if (debug) return -debugOffset;
    EnsureSetup();
    return offsetBottomLeft.y;
}

float GuiNotchPositioner::GetOffsetTop() {
    EnsureSetup();
    return -(debug && policy.debugAnswersTop ? debugOffset : offsetTopRight.y);
}

float GuiNotchPositioner::GetXOffset(const engine::Vector3& position) {
    EnsureSetup();
    // A position exactly on the middle counts as left and gets the left margin.
    return position.x > screenMiddle.x ? -offsetTopRight.x : offsetBottomLeft.x;
}

float GuiNotchPositioner::GetYoffset(const engine::Vector3& position) {
    EnsureSetup();
    return position.y > screenMiddle.y ? offsetTopRight.y : offsetBottomLeft.y;
}

float GuiNotchPositioner::GetWidthSafeArePercentage() {
    EnsureSetup();
    if (debug) return 0.9039409f;
    const int width = engine::Screen::width();
    // A safe width of 2000 on a screen 2500 wide gives 0.8; a width of zero answers 1 instead of
    // dividing.
    return width > 0 ? engine::Screen::safeArea().width / static_cast<float>(width) : 1.0f;
}

float GuiNotchPositioner::GetNotchOffsetInPixels() {
    EnsureSetup();
    if (debug) return 132.0f;
    const engine::Rect safe = engine::Screen::safeArea();
    return mode == Mode::Portrait ? safe.y : safe.x;
}

float GuiNotchPositioner::GetBottomBarOffsetInPixels() {
    EnsureSetup();
    const engine::Rect safe = engine::Screen::safeArea();
    if (mode == Mode::Portrait) return debug ? 102.0f : safe.x;
    return debug ? 63.0f : safe.y;
}

bool GuiNotchPositioner::GetIsNotched() { return isNotched; }

} // namespace GamesKit
