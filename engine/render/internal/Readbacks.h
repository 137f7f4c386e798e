// The render loop's call into the pixel read-backs (PixelReadback.h) at a frame's start of
// drawing, just after the window's wait, when the driver's thread has caught up: fences are set and
// asked, finished buffers mapped and copied ones unmapped there without waiting.
#pragma once

namespace engine::render_internal {

void PixelReadbacksAtDrawingStart();

} // namespace engine::render_internal
