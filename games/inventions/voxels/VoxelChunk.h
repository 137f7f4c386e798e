// VoxelChunk: one of the world's 6 x 6 chunks of 10 x 10 columns, a thin view over the store's
// shared arrays with the two scene objects that draw it (its blocks, its ground). Column work is
// done in the chunk's frame, whose origin stands at (10 cx - 29.5, 0, 10 cz - 29.5).
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace Tinkra::Scripts::Voxels {

class VoxelChunks;
class VoxelRenderer;
class GroundChunk;

class GAMES_INVENTIONS_API VoxelChunk {
public:
    VoxelChunk(VoxelChunks& store, int cx, int cz);

    engine::Vector3 position{0};
    std::string name;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<VoxelRenderer> voxelRenderer;
    engine::Ref<GroundChunk> groundChunk;
    VoxelChunks* voxelChunks = nullptr;
    int32_t offset = 0;
    int32_t groundOffsetX = 0, groundOffsetY = 0;
    int32_t voxelOffsetX = 0, voxelOffsetY = 0, voxelOffsetZ = 0;

    // Builds the chunk's scene objects under "WorldHolder" (on layer 15) and its ground child.
    void initialize();
    // The store's block index of local block (x, y, z).
    int keyForIndex(int x, int y, int z) const;

    // Column work in the chunk's frame (positions are world positions; see VoxelChunks).
    int heightAtPosition(const engine::Vector3& position) const;
    int lowestBlockHeight(const engine::Vector3& position) const;
    engine::Vector3 blockCoordinatesForWorldPosition(const engine::Vector3& position) const;
    bool hasBlockAtPosition(const engine::Vector3& position, int height) const;
    Block removeBlockAtPosition(const engine::Vector3& position);
    Block removeBlockAtPosition(const engine::Vector3& position, int height);
    // True when a block was removed.
    bool BreakBottomBlock(const engine::Vector3& position);
    void BreakBottomThree(const engine::Vector3& position);
    void addBlock(const engine::Vector3& position);
    void addBlock(const engine::Vector3& position, const Block& block);
    void addBlock(const engine::Vector3& position, int type, int height);
    void addBlock(const engine::Vector3& position, const Block& block, int yPosition);
    void updateBlockType(const engine::Vector3& position, int type);
    void paintAtPosition(const engine::Vector3& position, int type);
    void paintGroundAtPosition(const engine::Vector3& position, int type);
    // Recomputes one ground shadow from local column (x, z) and rebuilds the ground mesh.
    void UpdateShadowAtPosition(int x, int z);

    // Rebuilds the block mesh and the ground mesh; without scene objects only the faces and
    // corner counts are recomputed.
    void RenderChunk();
    void RenderChunkBlocks();
    void RenderGround();
    void CreateVoxels();
    void WillSerialize() {}
    void DidSerialize() {}
    void DestroyChunk();

    int cx() const { return m_Cx; }
    int cz() const { return m_Cz; }

private:
    // The local column of a world position, false when it lies outside the chunk.
    bool LocalColumn(const engine::Vector3& position, int& x, int& z) const;
    int Index(int x, int y, int z) const { return keyForIndex(x, y, z); }
    void WriteBlock(int x, int z, int layer, const Block& block);
    // The ground shadow of local column (x, z): 8 - the lowest occupied layer of 0 to 6, else 0.
    void SetShadow(int x, int z);

    int m_Cx = 0, m_Cz = 0;
};

} // namespace Tinkra::Scripts::Voxels
