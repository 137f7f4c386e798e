// What a renderer hands the camera for one material: either world-space geometry it keeps
// itself (sprites, lines, text and small meshes; these can join batches) or a mesh drawn with
// the renderer's matrix. Private to engine/render.
#pragma once

#include "engine/render/internal/Drawing.h"

#include <vector>

namespace engine {

class Material;
class Mesh;
class Texture;

namespace render_internal {

struct DrawSource {
    Material* material = nullptr;
    Texture* mainTexture = nullptr; // over the material's "_MainTex" when set
    // World-space geometry.
    const BatchVertex* vertices = nullptr;
    int vertexCount = 0;
    const uint32_t* indices = nullptr;
    int indexCount = 0;
    // Or a mesh in the renderer's space.
    Mesh* mesh = nullptr;
    int subMesh = 0;
    // Where the camera copied `vertices` in its frame buffer (set by the camera).
    int frameVertex = -1;
    // Every vertex colour is opaque white (shaders may then use a cheaper variant).
    bool whiteVertexColors = false;
};

using DrawList = std::vector<DrawSource>;

// Increments once per drawn frame; renderers drawn in it are "visible".
uint64_t VisibilityEpoch();
// A renderer that the last drawn frame showed went away: its area is redrawn.
void NoteVanished(const Bounds& worldBounds, int layer);

} // namespace render_internal
} // namespace engine
