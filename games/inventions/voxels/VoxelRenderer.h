// VoxelRenderer: draws one chunk's blocks as one mesh of coloured, corner-shaded faces. Colour is
// baked into vertex colours over the shared block texture: the type's colour, darkened per face
// and per corner by the blocks around that corner, so the material needs no lighting.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"
#include "games/inventions/voxels/BlockHelper.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Material;
}

namespace Tinkra::Scripts::Voxels {

class VoxelChunks;

class GAMES_INVENTIONS_API VoxelRenderer : public engine::Component {
public:
    static constexpr int side = 10;
    static constexpr int height = 8;
    static constexpr const char* materialPath = "Materials/block_color_vertex_texture.mat";
    // The block material shared by every chunk, loaded by the first renderer that starts.
    static engine::Ref<engine::Material> material;
    // The shader the block and ground materials draw with: vertex colour times texture, opaque.
    static constexpr const char* shaderName = "Pipkin/Content/Tinkra/Vertex Color Texture";
    static void RegisterShaders();

    std::vector<uint8_t> ground; // never filled
    VoxelChunks* voxelChunks = nullptr;
    int32_t groundOffsetX = 0, groundOffsetY = 0, groundOffsetZ = 0;

    void RenderChunk(bool updateCollider = false);
    // Recomputes the faces and corner counts of the chunk's blocks.
    void UpdateNeighbors();
    int keyForIndex(int x, int y, int z) const;
    Block voxelForPosition(int x, int y, int z) const;
    void createVoxels();
    void Initialize() {}

    void Start() override;
    void OnDestroy() override;

    // The two passes on a store, for the chunk whose first column is (offsetX, offsetZ).
    static void UpdateNeighbors(VoxelChunks& store, int offsetX, int offsetZ);
    static void BuildMesh(const VoxelChunks& store, int offsetX, int offsetZ, MeshLists& lists);

private:
    MeshLists m_Lists;
};

} // namespace Tinkra::Scripts::Voxels
