// ScreenOverlay: drawing on the screen above the cameras' pictures, by the modules that show
// things in screen space (the interface canvases). In every drawn frame the renderer calls the
// added drawers after the screen cameras and before the cameras that cover the overlays (see
// Camera::coversScreenOverlays), in the order they were added, with the screen as the target.
// When the renderer redraws only part of the screen, the scissor test holds drawing to it.
//
// The renderer cannot see what a drawer will draw: a drawer reports where its picture changed
// with Invalidate before the frame draws (in the Render phase's earlier hooks at the latest).
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"

#include <functional>

namespace engine {

class ENGINE_RENDER_API ScreenOverlay {
public:
    static int Add(std::function<void()> draw);
    static void Remove(int id);
    // The picture changed inside `pixels` (screen pixels, origin at the lower left): that part
    // of the screen is drawn again in the next frame.
    static void Invalidate(const RectInt& pixels);
    // The picture changed somewhere: the next frame draws the whole screen.
    static void InvalidateAll();
};

} // namespace engine
