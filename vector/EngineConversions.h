// The toolkit's plain data turned into engine assets and back: meshes, textures, sprites and
// vector image assets. Leans on engine/render (Mesh, Texture2D, Sprite, Material) and, for the
// rendered forms, on an IVectorRenderer (EngineVectorRenderer).
//
// Conventions shared with the vector shader (VectorShaders.h):
// - A RawTexture's row y is the texture's row y: row 0 is read at v = 0 (the bottom row), the way
//   the atlas rows and the settings table are addressed.
// - A mesh's per-vertex setting row travels in the normal's x, as the engine's vertex has one
//   texture-coordinate set. The engine renormalises normals when it batches small readable
//   meshes (MeshRenderer::kMaxBatchVertices), so a mesh whose rows are not all 0 draws right
//   through Graphics::DrawMeshNow, or through a MeshRenderer once it is too big to batch or no
//   longer readable; ToVectorImageMesh makes its mesh unreadable for that reason.
#pragma once

#include "vector/Export.h"

#include <memory>

#include "engine/core/Ref.h"
#include "vector/IVectorRenderer.h"
#include "vector/InternalBridge.h"
#include "vector/RawTexture.h"
#include "vector/VectorMesh.h"
#include "vector/VectorSprite.h"

namespace engine {
class Material;
class Mesh;
class Sprite;
class Texture2D;
} // namespace engine

namespace VumoVectorGraphics::EngineConversions {

// --- meshes

// Positions, one sub-mesh of triangles in the mesh's index format, colours, UVs, normals and
// (when the mesh has no normals of its own) the setting rows of uv3 in the normals' x.
// Null, with an error logged, when the triangles address missing vertices.
VECTOR_API engine::Ref<engine::Mesh> ToMesh(const VumoPolygon::Meshes::VectorMesh& mesh);
// Positions, colours, UVs and normals, with every sub-mesh's triangles in one list.
VECTOR_API VumoPolygon::Meshes::VectorMesh FromMesh(const engine::Mesh& mesh);

// --- textures

// RGBA32 without mipmaps, linear, clamped, bilinear; kept readable. A raw texture without
// pixels (or with the wrong number of them) gives a 1 x 1 transparent texture.
VECTOR_API engine::Ref<engine::Texture2D> ToTexture2D(const VectorUtils::RawTexture& raw);
// The texture's pixels, for fills that take a RawTexture (TextureFill). Empty (0 x 0) for a
// texture that is no longer readable, with the engine's error logged.
VECTOR_API VectorUtils::RawTexture ToRawTexture(const engine::Texture2D& texture);

// --- sprites

// The engine's sprites are rectangles of a texture, so the sprite's triangles are rendered into
// a texture of its rect's size times `scale` (edges expanded, straight alpha) and the engine
// sprite covers that texture with the same pivot. Null when the size rounds below 1 pixel or
// there is no context to render with.
VECTOR_API engine::Ref<engine::Sprite> ToSprite(IVectorRenderer& renderer, const VectorSprite& sprite,
                                                float scale = 1.0f, int antiAliasing = 4);
// The sprite's own geometry as a mesh in world units around its pivot (UnitVertices()), with
// its colours, atlas UVs and setting rows; draw it with the vector shader and the sprite's
// texture (ToTexture2D) as "_MainTex".
VECTOR_API engine::Ref<engine::Mesh> ToMesh(const VectorSprite& sprite);

// --- vector image assets

// A vector image drawn as a mesh: the asset's vertices with y turned up and divided by
// pixelsPerUnit (origin at the image's lower-left corner), its encoded-settings texture
// (BuildAtlasWithEncodedSettings) and a material on the vector shader that reads it.
struct VectorImageMesh {
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Texture2D> texture; // null when the image has no atlas
    engine::Ref<engine::Material> material;
};
// Empty (all null) for a missing asset, a pixelsPerUnit that is not positive or a missing shader.
VECTOR_API VectorImageMesh ToVectorImageMesh(const InternalBridge::VectorImageAsset* asset, float pixelsPerUnit);

} // namespace VumoVectorGraphics::EngineConversions
