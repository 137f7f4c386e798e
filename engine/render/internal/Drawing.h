// The drawing primitives every path shares (cameras, batches, immediate mode): the vertex layout,
// the current view matrices, binding a material with a property block over it, and draws from a
// streaming buffer or a mesh. Private to engine/render.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/internal/GraphicsDevice.h"

#include <cstdint>

namespace engine {

class Material;
class Mesh;
class Texture;

namespace render_internal {

class PropertySheet;

// One vertex as the GPU reads it, for meshes and for batches alike (36 bytes).
struct BatchVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};
static_assert(sizeof(BatchVertex) == 36);

// Sets up attribute pointers 0..3 for BatchVertex on the bound vertex array and buffer.
void SetVertexLayout();

struct ViewMatrices {
    Matrix4x4 view{1};
    Matrix4x4 projection{1};
    Matrix4x4 viewProjection{1};
    // Overlay matrices (pixel and ortho) draw without depth test.
    bool overlay = false;
};
void SetViewMatrices(const ViewMatrices& m);
const ViewMatrices& viewMatrices();

// Binds the material's program, values (the block's over them, and `mainTexture` over both
// for "_MainTex" when given) and render state. False without a context.
// `whiteVertexColors` says every vertex drawn is opaque white, which lets shaders with a
// variant for that case use it.
bool BindMaterial(Material& material, const PropertySheet* block, Texture* mainTexture, bool whiteVertexColors = false);

// Tells material binding that the target's depth buffer holds nothing but the cleared far
// value (a camera just cleared it and nothing wrote depth since). Tests that every fragment
// passes against it are then skipped, which saves a software rasterizer the depth reads.
void SetDepthBufferClear(bool clear);
// Sets the object matrix on the program bound last.
void SetObjectToWorld(const Matrix4x4& m);

// Draws vertices and indices through the streaming buffer with the bound material.
void DrawStream(const BatchVertex* vertices, int vertexCount, const uint32_t* indices, int indexCount,
                GLenum mode = GL_TRIANGLES);
// The world-space vertices of a camera's batchable sources, uploaded once per camera render;
// batches then draw from it with index lists alone (`vertexCount` is for the statistics).
void UploadFrameVertices(const BatchVertex* vertices, int vertexCount);
void DrawFrameIndexed(const uint32_t* indices, int indexCount, int vertexCount);
// Draws one sub-mesh (all of them with -1) with the bound material.
void DrawMesh(Mesh& mesh, int subMesh);

// The material of the last Material::SetPass, for immediate drawing.
bool SetPassMaterial(const Ref<Material>& material);
Material* passMaterial();

// Frees the streaming buffers (when the context goes).
void ReleaseStreamBuffers();

} // namespace render_internal
} // namespace engine
