// What the presets share: the size check against the render target, the nine-anchor placement
// of a centred mesh, and drawing a mesh once in the target's pixel space.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace VumoPhoto::Presets::internal {

// Logs the size warning when the target is not width x height.
void CheckSize(const engine::Ref<engine::RenderTexture>& renderTexture, int width, int height);

// The centre of a mesh of half size (hx, hy) pixels placed at alignment 0..8 (upper left ...
// lower right) of a width x height picture with padding (px, py); (0, 0) for other alignments.
engine::Vector2 AnchorPosition(int alignment, float hx, float hy, float px, float py, float width, float height);

// Draws the mesh with the material into the target at a pixel position and uniform scale.
void DrawInPixels(const engine::Ref<engine::RenderTexture>& target, const engine::Ref<engine::Mesh>& mesh,
                  const engine::Ref<engine::Material>& material, const engine::Vector2& position, float scale);

} // namespace VumoPhoto::Presets::internal
