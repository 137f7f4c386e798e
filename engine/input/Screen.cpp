// Screen: the state the window layer reports, the orientation rules and the simulated phone
// insets. Leans on the engine's math types and events only.
#include "engine/input/Screen.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/internal/DeviceLink.h"
#include "engine/io/ProcessState.h"

#include <cmath>
#include <optional>

namespace engine {

// Both events are raised after the new state is stored, so a listener that reads Screen sees the
// new values. Their order differs: SetSize and SetResolution raise orientationChanged before
// sizeChanged, while RotateTo raises sizeChanged first.
Event<int, int> Screen::sizeChanged;
Event<ScreenOrientation> Screen::orientationChanged;

namespace {

// The initial values double as the reset state, since ResetForTesting assigns a fresh ScreenState.
// width and height are those of the drawn picture; while it is stretched, the window's own size is
// in stretchedTo.
struct ScreenState {
    int width = 1136;
    int height = 640;
    float dpi = 0.0f;
    std::optional<Rect> reportedSafeArea;
    bool simulatePhone = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autoRotation = false;
    bool toPortrait = true, toPortraitUpsideDown = true, toLandscapeLeft = true, toLandscapeRight = true;
    std::optional<Resolution> resolution;
    bool fullScreen = false;
    Screen::WindowRequestHandler handler;
    Screen::StretchHandler stretchHandler;
    std::optional<Vector2Int> stretchedTo; // the window's pixels while a smaller picture is stretched
};

// Built on first use, so it can be reached during static initialization.
ScreenState& ScreenGlobals() {
    static ScreenState s;
    return s;
}

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

bool IsFixed(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown ||
           o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

bool Allowed(ScreenOrientation o) {
    auto& s = ScreenGlobals();
    switch (o) {
    case ScreenOrientation::Portrait: return s.toPortrait;
    case ScreenOrientation::PortraitUpsideDown: return s.toPortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft: return s.toLandscapeLeft;
    case ScreenOrientation::LandscapeRight: return s.toLandscapeRight;
    default: return false;
    }
}

void SetOrientationState(ScreenOrientation o) {
    auto& s = ScreenGlobals();
    if (s.orientation == o) return;
    s.orientation = o;
    Screen::orientationChanged.Invoke(o);
}

// Takes a size, turning the orientation when the shape changes between tall and wide.
// Returns true when the size changed.
bool TakeSize(int width, int height) {
    // Only the size and the insets change here. SetSize and SetResolution settle the orientation
    // afterwards through FollowShape; RotateTo sets it itself.
    auto& s = ScreenGlobals();
    // At least one pixel each way, because ScreenToWindowPixels divides by these numbers.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == s.width && height == s.height) return false;
    s.width = width;
    s.height = height;
    // The insets were clipped to the old size, so safeArea answers the whole screen until new ones
    // are reported.
    s.reportedSafeArea.reset();
    return true;
}

void FollowShape() {
    auto& s = ScreenGlobals();
    // A square size keeps the orientation, and so does one already of the right class:
    // LandscapeRight stays when 1136 x 640 becomes 1280 x 720. The auto-rotation flags are not
    // asked, as the window's shape is already a fact.
    if (s.width > s.height && IsPortrait(s.orientation)) SetOrientationState(ScreenOrientation::LandscapeLeft);
    else if (s.height > s.width && !IsPortrait(s.orientation)) SetOrientationState(ScreenOrientation::Portrait);
}

// A stretched picture goes back to the window's own size (before the window is asked to change).
void DropStretch() {
    auto& s = ScreenGlobals();
    // 0 x 0 tells the handler to draw straight to the window again. It may report the restored
    // size through SetSize during this call, so callers read width and height only afterwards.
    if (s.stretchedTo && s.stretchHandler) s.stretchHandler(0, 0);
    s.stretchedTo.reset();
}

// Turns to a fixed orientation, swapping the size when the shape class changes.
void RotateTo(ScreenOrientation o) {
    // From the default 1136 x 640 LandscapeLeft, a turn to Portrait stores 640 x 1136, asks the
    // window for that size, then raises sizeChanged and orientationChanged. A turn to
    // LandscapeRight keeps the size and raises orientationChanged alone.
    auto& s = ScreenGlobals();
    if (!IsFixed(o) || o == s.orientation) return;
    // The window turns, not the smaller picture inside it.
    DropStretch();
    bool sizeChanged = false;
    if (IsPortrait(o) != IsPortrait(s.orientation)) {
        int w = s.width, h = s.height;
        // A square screen has no shape to swap; a wrong-shaped one is made right.
        bool wantTall = IsPortrait(o);
        if ((wantTall && w > h) || (!wantTall && h > w)) std::swap(w, h);
        sizeChanged = TakeSize(w, h);
    }
    // Set before the handler runs: if the window answers at once with SetSize, FollowShape already
    // finds the new orientation and does not turn it a second time.
    s.orientation = o;
    if (sizeChanged) {
        if (s.handler) s.handler(s.width, s.height, s.fullScreen);
        Screen::sizeChanged.Invoke(s.width, s.height);
    }
    Screen::orientationChanged.Invoke(o);
}

ScreenOrientation FromDevice(DeviceOrientation d) {
    switch (d) {
    case DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
    case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
    case DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
    case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
    // Lying flat counts as no direction, so a device laid on a table does not turn the screen by
    // itself.
    default: return ScreenOrientation::Unknown;
    }
}

// With auto-rotation on: follow the device when allowed, else leave an orientation that is no
// longer allowed for the first one that is.
void ApplyAutoRotation() {
    auto& s = ScreenGlobals();
    if (!s.autoRotation) return;
    // An allowed device pose wins, then the current orientation if still allowed, then the first
    // allowed in the list below. With the pose unknown, forbidding LandscapeLeft while in it turns
    // to Portrait. If all four are forbidden, nothing changes.
    ScreenOrientation device = FromDevice(Input::deviceOrientation());
    if (device != ScreenOrientation::Unknown && Allowed(device)) {
        RotateTo(device);
        return;
    }
    if (Allowed(s.orientation)) return;
    for (auto o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft,
                   ScreenOrientation::LandscapeRight}) {
        if (Allowed(o)) {
            RotateTo(o);
            return;
        }
    }
}

Rect PhoneSafeArea() {
    auto& s = ScreenGlobals();
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    float shorter = std::min(w, h);
    // Insets scale with the shorter side, so they keep their size when the screen turns. At 1136 x
    // 640 the notch is 75 and the landscape bottom 36, giving (75, 36, 986, 604); at 640 x 1136 in
    // Portrait the result is (0, 58, 640, 1003).
    float notch = std::round(shorter * 0.117f);
    if (IsPortrait(s.orientation)) {
        float indicator = std::round(shorter * 0.091f);
        // Upside down the notch sits at the bottom of the picture and the indicator at the top.
        float top = s.orientation == ScreenOrientation::Portrait ? notch : indicator;
        float bottom = s.orientation == ScreenOrientation::Portrait ? indicator : notch;
        return {0.0f, bottom, w, h - top - bottom};
    }
    float bottom = std::round(shorter * 0.056f);
    return {notch, bottom, w - 2.0f * notch, h - bottom};
}

} // namespace

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
    default: return "Unknown";
    }
}

int Screen::width() { return ScreenGlobals().width; }
int Screen::height() { return ScreenGlobals().height; }
float Screen::dpi() {
    auto& s = ScreenGlobals();
    // A stretched picture's pixels are larger than the window's: fewer of them to the inch.
    if (s.stretchedTo && s.stretchedTo->y > 0)
        return s.dpi * static_cast<float>(s.height) / static_cast<float>(s.stretchedTo->y);
    return s.dpi;
}

Rect Screen::safeArea() {
    auto& s = ScreenGlobals();
    if (s.simulatePhone) return PhoneSafeArea();
    if (s.reportedSafeArea) return *s.reportedSafeArea;
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

ScreenOrientation Screen::orientation() { return ScreenGlobals().orientation; }
bool Screen::autoRotation() { return ScreenGlobals().autoRotation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    auto& s = ScreenGlobals();
    if (orientation == ScreenOrientation::AutoRotation) {
        // AutoRotation is kept as a flag and never stored as the orientation, so orientation()
        // keeps naming the real one.
        s.autoRotation = true;
        ApplyAutoRotation();
        return;
    }
    if (!IsFixed(orientation)) {
        Debug::LogWarning("[Screen] Ignoring a request for an unknown orientation.");
        return;
    }
    // Cleared before turning, so a listener that changes an auto-rotation flag cannot turn the
    // screen away again. A fixed request does not consult those flags.
    s.autoRotation = false;
    RotateTo(orientation);
}

bool Screen::autorotateToPortrait() { return ScreenGlobals().toPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return ScreenGlobals().toPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return ScreenGlobals().toLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return ScreenGlobals().toLandscapeRight; }

// The four flag setters store the flag even with auto-rotation off, and act at once when it is on.
// Allow the new orientation before forbidding the current one, or the screen may turn to another
// in between.
void Screen::SetAutorotateToPortrait(bool allowed) {
    ScreenGlobals().toPortrait = allowed;
    ApplyAutoRotation();
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    ScreenGlobals().toPortraitUpsideDown = allowed;
    ApplyAutoRotation();
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    ScreenGlobals().toLandscapeLeft = allowed;
    ApplyAutoRotation();
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    ScreenGlobals().toLandscapeRight = allowed;
    ApplyAutoRotation();
}

Resolution Screen::currentResolution() {
    auto& s = ScreenGlobals();
    // The picture's size is answered here, but the refresh rate still comes from the reported
    // mode, or 60 without one.
    if (s.stretchedTo) return {s.width, s.height, s.resolution ? s.resolution->refreshRate : 60};
    if (s.resolution) return *s.resolution;
    return {s.width, s.height, 60};
}

bool Screen::fullScreen() {
    auto& s = ScreenGlobals();
    return s.fullScreen || s.stretchedTo.has_value();
}

void Screen::SetFullScreen(bool fullScreen) {
    auto& s = ScreenGlobals();
    // Comes before the equality check because a stretched mode leaves the fullScreen flag
    // untouched: it may already be false while fullScreen() answers true.
    if (!fullScreen) DropStretch();
    if (s.fullScreen == fullScreen) return;
    s.fullScreen = fullScreen;
    if (s.handler) {
        // The window's own pixels, since entering full screen during a stretch must not shrink the
        // window to the picture's size.
        const Vector2Int window = windowSize();
        s.handler(window.x, window.y, fullScreen);
    }
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = ScreenGlobals();
    // A full-screen mode the window can draw inside itself leaves the window as it is.
    if (fullScreen && s.stretchHandler && s.stretchHandler(std::max(width, 1), std::max(height, 1))) return;
    DropStretch();
    bool changed = TakeSize(width, height);
    bool modeChanged = s.fullScreen != fullScreen;
    s.fullScreen = fullScreen;
    if ((changed || modeChanged) && s.handler) s.handler(s.width, s.height, s.fullScreen);
    if (changed) {
        FollowShape();
        sizeChanged.Invoke(s.width, s.height);
    }
}

void Screen::SetSize(int width, int height) {
    if (!TakeSize(width, height)) return;
    FollowShape();
    sizeChanged.Invoke(ScreenGlobals().width, ScreenGlobals().height);
}

// A negative, infinite or NaN density becomes 0, which means none reported.
void Screen::SetDpi(float dpi) { ScreenGlobals().dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : 0.0f; }

void Screen::SetSafeArea(const Rect& area) {
    auto& s = ScreenGlobals();
    float x0 = std::max(area.xMin(), 0.0f), y0 = std::max(area.yMin(), 0.0f);
    float x1 = std::min(area.xMax(), static_cast<float>(s.width));
    float y1 = std::min(area.yMax(), static_cast<float>(s.height));
    // Written as a negation so that a NaN edge, which fails every comparison, is refused too. A
    // refused area also drops the one reported before.
    if (!(x1 > x0 && y1 > y0)) {
        Debug::LogWarning("[Screen] Ignoring an empty safe area; using the whole screen.");
        s.reportedSafeArea.reset();
        return;
    }
    s.reportedSafeArea = Rect::MinMaxRect(x0, y0, x1, y1);
}

void Screen::SetCurrentResolution(const Resolution& resolution) { ScreenGlobals().resolution = resolution; }

void Screen::SetWindowRequestHandler(WindowRequestHandler handler) { ScreenGlobals().handler = std::move(handler); }
void Screen::SetStretchHandler(StretchHandler handler) { ScreenGlobals().stretchHandler = std::move(handler); }

void Screen::SetStretchedToWindow(int windowWidth, int windowHeight) {
    auto& s = ScreenGlobals();
    // Both sides must be positive, which keeps the division in WindowToScreenPixels away from
    // zero.
    if (windowWidth > 0 && windowHeight > 0) s.stretchedTo = Vector2Int(windowWidth, windowHeight);
    else s.stretchedTo.reset();
}

Vector2Int Screen::windowSize() {
    auto& s = ScreenGlobals();
    return s.stretchedTo ? *s.stretchedTo : Vector2Int(s.width, s.height);
}

bool Screen::stretched() { return ScreenGlobals().stretchedTo.has_value(); }

Vector2 Screen::WindowToScreenPixels(Vector2 p) {
    // Each axis scales on its own: with a 568 x 320 picture in a 1136 x 640 window, (200, 100)
    // becomes (100, 50). Unstretched, the point comes back as it was.
    const Vector2Int w = windowSize();
    return {p.x * static_cast<float>(width()) / static_cast<float>(w.x),
            p.y * static_cast<float>(height()) / static_cast<float>(w.y)};
}

Vector2 Screen::ScreenToWindowPixels(Vector2 p) {
    const Vector2Int w = windowSize();
    return {p.x * static_cast<float>(w.x) / static_cast<float>(width()),
            p.y * static_cast<float>(w.y) / static_cast<float>(height())};
}

void Screen::SetSimulatePhoneSafeArea(bool on) { ScreenGlobals().simulatePhone = on; }
bool Screen::simulatePhoneSafeArea() { return ScreenGlobals().simulatePhone; }

void Screen::ResetForTesting() {
    // Replaces the whole state, handlers included, without raising an event or asking the window
    // to change.
    ScreenGlobals() = ScreenState{};
    sizeChanged.Clear();
    orientationChanged.Clear();
}

// Rereads the device's pose and turns if allowed; does nothing while auto-rotation is off.
void internal::ScreenFollowDevice() { ApplyAutoRotation(); }

} // namespace engine

namespace {
// The constant exists for its initializer, which registers the reset during static initialization.
const bool kScreenReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: screen",
                                                         [] { engine::Screen::ResetForTesting(); });
} // namespace
