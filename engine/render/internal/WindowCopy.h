// Copying parts of a window's back buffer to the window itself, where the context offers it
// (GLX_MESA_copy_sub_buffer: Mesa on X11). A window presented this way is never swapped, so its
// back buffer keeps the last picture and a frame may redraw only what changed. Private to
// engine/render; the X11 headers stay in the one source file.
#pragma once

namespace engine::render_internal {

// True when the current context is a GLX one on SDL's X11 driver with the extension.
bool CanCopyBackBufferToWindow();
// Copies a rectangle of the back buffer (pixels, origin at the lower left) to the window.
void CopyBackBufferToWindow(int x, int y, int width, int height);

} // namespace engine::render_internal
