// Copying parts of a window's back buffer to the window itself, where the context offers it
// (GLX_MESA_copy_sub_buffer: Mesa on X11). A window presented this way is never swapped, so its
// back buffer keeps the last picture and a frame may redraw only what changed. Private to
// engine/render; the X11 headers stay in the one source file.
//
// The driver gives the back buffer the window's size when a frame first draws after a swap, and
// only then (Mesa's software driver has no other word of a resize): a window that changed size
// must swap once, and draw a frame on the buffer made then, before it copies again; a rectangle
// beyond the buffer the driver holds is refused by the X server, which ends the program.
#pragma once

namespace engine::render_internal {

// True when the current context is a GLX one on SDL's X11 driver with the extension.
bool CanCopyBackBufferToWindow();
// Copies a rectangle of the back buffer (pixels, origin at the lower left) to the window.
void CopyBackBufferToWindow(int x, int y, int width, int height);
// The current drawable's size as the X server has it now (a round trip); false when there is no
// GLX drawable to ask about.
bool CurrentDrawableSize(int& width, int& height);

} // namespace engine::render_internal
