// How canvases reach the screen. Before the cameras draw, every sorting canvas brings its
// batches and their materials up to date; canvases in camera or world space are handed to the
// cameras through a renderer on their object (so they sort with the world's transparent
// objects), and screen overlays are drawn by the renderer as a screen overlay (after the screen
// cameras, below the cameras that cover overlays), in sorting order, in pixel space. Nothing is
// rebuilt when nothing a canvas shows changed; a rebuilt overlay tells the renderer which parts
// of the screen it changed, so that only those are drawn again.
#pragma once

namespace engine::ui_internal {

// Installs the frame hooks (once).
void InstallCanvasDrawing();
// Draw lists, batches, draw materials and the renderers of camera and world canvases.
void PrepareCanvases();
// Draws the screen overlays onto the screen now.
void DrawOverlayCanvases();

} // namespace engine::ui_internal
