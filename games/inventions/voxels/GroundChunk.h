// GroundChunk: draws one chunk's 10 x 10 ground cells in their colours, each showing a quarter of
// the ground texture, darkened under and around overhanging blocks by the store's shadows.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/BlockHelper.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Material;
}

namespace Tinkra::Scripts::Voxels {

class VoxelChunks;

class GAMES_INVENTIONS_API GroundChunk : public engine::Component {
public:
    static constexpr const char* materialPath = "Materials/ground_chunk_material.mat";
    static engine::Ref<engine::Material> material;

    std::vector<engine::Vector2> uvs;
    int32_t groundOffsetX = 0, groundOffsetY = 0;
    VoxelChunks* voxelChunks = nullptr;
    std::array<uint8_t, 400> ground{};

    // Recomputes the corner counts and rebuilds the ground mesh.
    void CreateMesh();
    void CreateUVS();
    void paint(int x, int z, int type);
    void shade(int x, int z, int height);
    void removeShade(int x, int z, int height);

    void Start() override;
    void OnDestroy() override;

    // The corner counts of the chunk whose first cell is (offsetX, offsetZ), four per cell at
    // (z 10 + x) 4.
    static void createNeighbours(const VoxelChunks& store, int offsetX, int offsetZ, std::array<uint8_t, 400>& out);

private:
    MeshLists m_Lists;
};

} // namespace Tinkra::Scripts::Voxels
