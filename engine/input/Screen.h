// Screen: what the app knows about its display surface: size in pixels, density, safe area,
// orientation with the auto-rotation flags, the display mode and full-screen state.
//
// The window layer reports facts here (SetSize, SetDpi, SetSafeArea, SetCurrentResolution) and
// installs one request handler through which the screen asks it to change the window (swap width
// and height when the orientation turns between portrait and landscape, switch full screen).
// Everything is main-thread. Positions and rectangles are pixels with the origin at the lower
// left, as touches and the mouse report them.
#pragma once

#include "engine/input/Export.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <functional>
#include <ostream>

namespace engine {

// Logical orientation of the screen. AutoRotation is only ever requested, never reported: while
// it is in force the screen follows the device among the orientations its flags allow.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

ENGINE_INPUT_API const char* ToString(ScreenOrientation orientation);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(ScreenOrientation orientation, std::ostream* os) { *os << ToString(orientation); }

// A display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60; // Hz
    bool operator==(const Resolution&) const = default;
};

class ENGINE_INPUT_API Screen {
public:
    // Size of the drawable surface in pixels.
    static int width();
    static int height();

    // Dots per inch as the window reports them; 0 when nothing is reported, exactly as a device
    // may answer. Code that must divide by a density uses fallbackDpi() when this is 0. While a
    // smaller picture is stretched to the window, the density of its (larger) pixels.
    static float dpi();
    // A plausible density for a screen that reports none (a medium-density phone).
    static constexpr float fallbackDpi() { return 160.0f; }

    // The area not covered by notches, rounded corners or system bars, in pixels, origin lower
    // left. The whole screen unless the window reports insets or the phone simulation is on.
    static Rect safeArea();

    // The current orientation (never AutoRotation, see the enumeration).
    static ScreenOrientation orientation();
    // Forces an orientation, or hands it to the device with AutoRotation. Turning between
    // portrait and landscape swaps width and height at once and asks the window to follow.
    static void SetOrientation(ScreenOrientation orientation);
    // True after SetOrientation(AutoRotation) until a fixed orientation is set.
    static bool autoRotation();

    // Orientations auto-rotation may turn to. All allowed by default.
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // The display's mode; follows the screen size until the window layer reports one, and is the
    // drawn size while the window stretches a smaller picture.
    static Resolution currentResolution();
    // Full screen, or a full-screen mode drawn stretched in the window.
    static bool fullScreen();
    // Asks the window to enter or leave full screen. Leaving it draws at the window's own size again.
    static void SetFullScreen(bool fullScreen);
    // Asks the window for a size and mode; the size is taken at once. A full-screen mode no larger
    // than the window is drawn at that size and stretched to fill it, as a phone's display does
    // (the window keeps its size and state); the window's own size draws straight to it again.
    // Any other request asks the window to change.
    static void SetResolution(int width, int height, bool fullScreen);

    // The window's pixels: the screen's size, unless the window stretches a smaller picture.
    static Vector2Int windowSize();
    // Whether the picture is drawn smaller than the window and stretched.
    static bool stretched();
    // A point in window pixels to screen pixels and back (both with the origin at the lower left).
    static Vector2 WindowToScreenPixels(Vector2 windowPixels);
    static Vector2 ScreenToWindowPixels(Vector2 screenPixels);

    // [Window layer] Reports of what the window really is. SetSize of a new size raises
    // sizeChanged, turns the orientation when the shape changes class, and drops reported
    // insets (the window reports them again for the new size).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    static void SetCurrentResolution(const Resolution& resolution);

    // [Window layer] Called with the size and full-screen state the window should take. Without
    // a handler the screen's own numbers change and nothing else happens.
    using WindowRequestHandler = std::function<void(int width, int height, bool fullScreen)>;
    static void SetWindowRequestHandler(WindowRequestHandler handler);
    // [Window layer] Called with a full-screen mode's size: true when the window draws at that
    // size and stretches the picture to its own (or, given its own size or 0 x 0, draws straight
    // to it again), reporting the drawn size with SetSize; false when the size is larger than the
    // window. Without a handler every mode asks the window to change.
    using StretchHandler = std::function<bool(int width, int height)>;
    static void SetStretchHandler(StretchHandler handler);
    // [Window layer] The window stretches the picture to these pixels of its own; 0 x 0 when it
    // draws straight to them. Report it before the drawn size.
    static void SetStretchedToWindow(int windowWidth, int windowHeight);

    // [Developer] Gives the screen the insets of a notched phone with rounded corners, turning
    // with the orientation: in portrait 11.7 % of the shorter side at the top (the notch) and
    // 9.1 % at the bottom (the home indicator); in landscape 11.7 % at both sides and 5.6 % at
    // the bottom. Reported insets are ignored while it is on.
    static void SetSimulatePhoneSafeArea(bool on);
    static bool simulatePhoneSafeArea();

    // Raised with the new width and height after the size changed.
    static Event<int, int> sizeChanged;
    // Raised with the new orientation after it changed.
    static Event<ScreenOrientation> orientationChanged;

    // Back to a 1136 x 640 landscape phone screen with no density, no insets, all flags
    // allowed, no handler and no listeners.
    static void ResetForTesting();
};

} // namespace engine
