// The renderer's part of the frame: in the Render phase, draw what changed since the last drawn
// frame, else nothing; at the end of the frame, present what was drawn. Per camera: cull by
// layer and bounds, sort, batch, draw; screen overlays between the screen cameras and the
// cameras that cover them. Private to engine/render.
//
// Partial redraws: the loop remembers what each renderer showed in the last drawn frame (world
// bounds, layer, a stamp of its geometry, materials and sorting) and what each camera looked
// like. After local changes only (see ChangeTracker) it compares, projects the old and new
// bounds of what changed through the screen cameras, adds what the screen overlays reported,
// and draws only those rectangles, scissored, with the same result as drawing everything. A
// texture changed in known parts (a film's next picture) redraws only where those parts show on
// a quad laid straight over it, and the whole of any other renderer that draws it. The
// whole screen is drawn when a camera changed or draws into a texture or has render listeners,
// when the changed area passes three quarters of the screen, on a change of unknown extent, and whenever the
// screen's last picture is not known to be intact (a new or resized surface).
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace engine {

class Camera;

namespace render_internal {

class RenderLoop {
public:
    // Installs the frame hooks (once).
    static void Install();
    // Renders one camera now, outside the frame's drawing (Camera::Render).
    static void RenderCameraNow(Camera& camera);
    // Draws every camera into the screen now; the result is presented at the end of the frame.
    static bool DrawScreenNow();
    // The screen holds this frame's image (drawn and not yet presented).
    static bool screenIsFresh();
    static Camera* currentCamera();
    // Forces the next frame to be drawn whole.
    static void RequestRedraw();
    // Forgets the context's objects (the window is going).
    static void OnContextLost();

    // Partial redraws on or off (on by default); off, every drawn frame draws the whole screen
    // from nothing (no vertices kept from earlier frames either).
    static void SetPartialRedraws(bool on);
    static bool partialRedraws();

    // Screen overlays (see ScreenOverlay).
    static int AddOverlay(std::function<void()> draw);
    static void RemoveOverlay(int id);
    static void Invalidate(const RectInt& pixels);
    static void InvalidateAll();
};

} // namespace render_internal
} // namespace engine
