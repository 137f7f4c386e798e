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
struct ShaderProgram;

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
// `skinned` binds the shader's skinned variant (false when it has none).
// A lit shader's program is the one for `litForm`, the lights the caller then sets for its
// renderer (ObjectLitForm); 0 for the lights chosen for the whole scene, which binding sets.
bool BindMaterial(Material& material, const PropertySheet* block, Texture* mainTexture, bool whiteVertexColors = false,
                  bool skinned = false, int litForm = 0);

// Tells material binding that the target's depth buffer holds nothing but the cleared far
// value (a camera just cleared it and nothing wrote depth since). Tests that every fragment
// passes against it are then skipped, which saves a software rasterizer the depth reads.
void SetDepthBufferClear(bool clear);
// The program BindMaterial bound last (null before any).
const ShaderProgram* boundProgram();
// Sets the object matrix on the program bound last.
void SetObjectToWorld(const Matrix4x4& m);
// Sets the bone matrices on the skinned program bound last (at most Shader::kMaxGpuBones).
void SetBoneMatrices(const Matrix4x4* bones, int count);

// Draws vertices and indices through the streaming buffer with the bound material.
void DrawStream(const BatchVertex* vertices, int vertexCount, const uint32_t* indices, int indexCount,
                GLenum mode = GL_TRIANGLES);
// The world-space vertices of a camera's batchable sources, in a buffer of their own that may
// outlive the frame (a camera keeps its own, so what did not move is not uploaded again);
// batches draw from it with index lists alone, and runs of quads with the shared quad indices.
//
// Where the window knows which frames the GPU has finished (headless), a buffer that asks for
// it holds a ring of stores mapped for good instead: each render writes into a store no frame
// on the GPU still reads, with no call into the driver, so the vertices can be written while the
// driver's thread is still busy with the frame before.
inline constexpr int kFrameRingStores = 3;
struct FrameBuffers {
    GpuHandle vao, quadVao, vbo, ibo;
    size_t capacity = 0;     // vertices the buffer holds (with a ring, each of its stores)
    bool ringWanted = false; // set by the owner before the first use
    bool ringTried = false;
    BatchVertex* ring = nullptr; // the mapped stores, one after the other
    int store = 0;               // the store the draws read
    // The frame each store was last written for (Window::framesPresented() + 1 at the time).
    uint64_t storeFrame[kFrameRingStores] = {};
};
// Replaces the whole buffer.
void UploadFrameVertices(FrameBuffers& b, const BatchVertex* vertices, size_t count);
// Gives the buffer a fresh store of `count` vertices and maps it for writing, so the caller
// writes the vertices in place instead of building them elsewhere to be copied; null when it
// cannot be mapped. UnmapFrameVertices ends the writing.
BatchVertex* MapNewFrameVertices(FrameBuffers& b, size_t count);
// Maps vertices [first, first + count) of the current store for writing (within what the last
// whole upload held); the rest of the store keeps its vertices. Null when it cannot be mapped.
BatchVertex* MapFrameVertices(FrameBuffers& b, size_t first, size_t count);
// False when the store was lost while mapped (its vertices are then undefined).
bool UnmapFrameVertices(FrameBuffers& b);
// With a ring: the next store, holding at least `count` vertices, made the one the draws read;
// `emptied` says the ring was made anew and no store holds what it held. Null without a ring,
// where the calls above serve. A ring never falls back to them.
BatchVertex* NextRingStore(FrameBuffers& b, size_t count, bool& emptied);
bool UsesRing(const FrameBuffers& b);
void DrawFrameIndexed(FrameBuffers& b, const uint32_t* indices, int indexCount, int vertexCount);
// Draws `quads` quads whose vertices start at `firstVertex`, each as triangles 0 1 2 and 2 3 0.
void DrawFrameQuads(FrameBuffers& b, int firstVertex, int quads);
void ReleaseFrameBuffers(FrameBuffers& b);
// Quads a single quad draw can take.
inline constexpr int kMaxFrameQuads = 16384;
// Draws one sub-mesh (all of them with -1) with the bound material.
void DrawMesh(Mesh& mesh, int subMesh);

// The material of the last Material::SetPass, for immediate drawing.
bool SetPassMaterial(const Ref<Material>& material);
Material* passMaterial();

// Frees the streaming buffers (when the context goes).
void ReleaseStreamBuffers();

} // namespace render_internal
} // namespace engine
