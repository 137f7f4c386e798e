// The renderer's part of the frame: in the Render phase, draw every enabled camera (lower depth
// first) when something visible changed, else skip; at the end of the frame, present what was
// drawn. Per camera: cull by layer and bounds, sort, batch, draw. Private to engine/render.
#pragma once

#include <cstdint>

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
    // Forces the next frame to be drawn.
    static void RequestRedraw();
    // Forgets the context's objects (the window is going).
    static void OnContextLost();
};

} // namespace render_internal
} // namespace engine
