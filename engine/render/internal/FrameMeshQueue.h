// The meshes Graphics::DrawMesh queued for this frame: each camera that renders draws the ones it
// sees after its own renderers; the next frame starts without them. Private to engine/render.
#pragma once

namespace engine {

class Camera;

namespace render_internal {

// Draws the queued meshes that `camera` sees, with the camera's matrices already set.
void DrawFrameMeshes(const Camera& camera);

} // namespace render_internal
} // namespace engine
