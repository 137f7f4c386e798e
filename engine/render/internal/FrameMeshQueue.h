// The meshes Graphics::DrawMesh queued for this frame: each camera that renders draws the ones it
// sees among its own renderers, at their materials' render queues (after the renderers of the
// same opaque queue; by sorting layer, order and distance in transparent queues); the next frame
// starts without them. Private to engine/render.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;

namespace render_internal {

// One queued mesh as a camera draws it.
struct FrameMeshDraw {
    int queue = 0;
    float depth = 0; // larger is farther, as the camera's renderers measure it
    uint32_t index = 0;
};

// The queued meshes `camera` sees through `viewProjection`, in drawing order; returns how many
// of those in its layers were left out as outside its view.
int GatherFrameMeshes(const Camera& camera, const Matrix4x4& viewProjection, std::vector<FrameMeshDraw>& out);
// Draws one gathered mesh, with the camera's matrices already set.
void DrawFrameMesh(const FrameMeshDraw& draw);

} // namespace render_internal
} // namespace engine
