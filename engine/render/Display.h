// Display: the drawing surface as the renderer sees it: its size (the window's, or Screen's
// when there is no window, as in tests that never open one) and the request for a redraw when
// something changed that the change count does not see.
#pragma once

#include "engine/render/Export.h"

namespace engine {

class ENGINE_RENDER_API Display {
public:
    static int renderingWidth();
    static int renderingHeight();
    // No window, or a headless one.
    static bool headless();
    // Draws the next frame whole even if nothing visible changed.
    static void RequestRedraw();
    // Whether a frame may redraw only the parts of the screen that changed and reuse what it
    // uploaded before (on by default; the picture is the same either way, which tests check by
    // turning it off).
    static void SetPartialRedraws(bool on);
    static bool partialRedraws();
};

} // namespace engine
