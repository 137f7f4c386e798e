// How canvases reach the screen. Before the cameras draw, every sorting canvas brings its
// batches and their materials up to date; canvases in camera or world space are handed to the
// cameras through a renderer on their object (so they sort with the world's transparent
// objects), and screen overlays are drawn after all cameras, in sorting order, in pixel space.
// Nothing is rebuilt when nothing a canvas shows changed, and overlays are drawn only in frames
// the renderer draws.
#pragma once

namespace engine::ui_internal {

// Installs the frame hooks (once).
void InstallCanvasDrawing();
// Draw lists, batches, draw materials and the renderers of camera and world canvases.
void PrepareCanvases();
// Draws the screen overlays onto the screen now.
void DrawOverlayCanvases();

} // namespace engine::ui_internal
