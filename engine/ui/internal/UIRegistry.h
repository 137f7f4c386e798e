// Steps of the canvas update that live with the types they concern (the update registry calls
// them in order each frame), and the canvas lookup that graphics and drawing share.
#pragma once

#include <cstdint>

namespace engine {
class Canvas;
class GameObject;
class Graphic;
} // namespace engine

namespace engine::ui_internal {

// Canvas scalers set their canvases' scale factors; root canvases size and place their
// rectangles to the screen or their camera.
void UpdateCanvasRoots();
// Colour fades of graphics step by the frame's time.
void StepGraphicTweens();
// Bumped by every change that alters what a canvas draws (vertices, colours, order, alpha);
// canvases rebuild their batches when it moved.
void MarkCanvasDirty();
uint64_t canvasDirtyCount();
// Drops a graphic from every draw list (it is being disabled or destroyed).
void ForgetGraphic(Graphic* g);
// The first live, enabled canvas on the object itself (not its parents), or null.
Canvas* EnabledCanvasOn(GameObject* go);

} // namespace engine::ui_internal
