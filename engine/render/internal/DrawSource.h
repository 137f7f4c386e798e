// What a renderer hands the camera for one material: either world-space geometry it keeps
// itself (sprites, lines, text and small meshes; these can join batches) or a mesh drawn with
// the renderer's matrix. Private to engine/render.
#pragma once

#include "engine/render/Export.h"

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
    // With bone matrices the mesh is skinned on the GPU (the shader's skinned variant).
    const Matrix4x4* boneMatrices = nullptr;
    int boneCount = 0;
    // Names what `vertices` hold: the same number means the same vertices (see
    // NewVertexVersion), so a camera need not copy or upload them again; 0 means unknown.
    uint64_t vertexVersion = 0;
    // Where the camera copied `vertices` in its frame buffer (set by the camera).
    int frameVertex = -1;
    // Four vertices drawn as triangles 0 1 2 and 2 3 0 (runs of quads draw with shared indices).
    bool quad = false;
    // Every vertex colour is opaque white (shaders may then use a cheaper variant).
    bool whiteVertexColors = false;
};

using DrawList = std::vector<DrawSource>;

// A number no vertices had before, for DrawSource::vertexVersion.
ENGINE_RENDER_API uint64_t NewVertexVersion();

// Increments once per drawn frame; renderers drawn in it are "visible".
uint64_t VisibilityEpoch();
// A renderer that the last drawn frame showed went away: its area is redrawn.
void NoteVanished(const Bounds& worldBounds, int layer);

} // namespace render_internal
} // namespace engine
