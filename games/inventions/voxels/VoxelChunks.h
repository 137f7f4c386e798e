// VoxelChunks: the workshop's whole world of 60 x 60 columns of 8 layers on a painted ground of
// 60 x 60 cells, in flat arrays, divided into 6 x 6 chunks of 10 x 10 columns. Every edit goes
// through here by world position and re-renders the chunks it touches before it returns.
//
// Coordinates: block (X, Y, Z) is the unit cube centred on world (X - 29, Y + 0.5, Z - 29), so
// block centres lie on whole x and z and the world covers x and z from -29.5 to 30.5. Block index
// Y + 8 (Z 60 + X); ground cell Z 60 + X. Heights are 1-based counts of layers (layer + 1). A
// position outside every chunk reads as empty and is never written.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"
#include "games/inventions/voxels/VoxelChunk.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Tinkra::Scripts::Voxels {

class GAMES_INVENTIONS_API VoxelChunks {
public:
    static constexpr int width = 6;                                   // chunks along x and along z
    static constexpr int side = 10;                                   // columns along x and z in one chunk
    static constexpr int height = 8;                                  // layers in a column
    static constexpr int rowLength = width * side;                    // 60
    static constexpr int blockCount = rowLength * rowLength * height; // 28,800
    static constexpr int groundCount = rowLength * rowLength;         // 3600
    static constexpr int neighborsPerBlock = 24;
    static constexpr int neighborCount = blockCount * neighborsPerBlock; // 691,200

    VoxelChunks();
    ~VoxelChunks();
    VoxelChunks(const VoxelChunks&) = delete;
    VoxelChunks& operator=(const VoxelChunks&) = delete;

    // Chunk key cz + 100 cx -> chunk, in key order.
    std::map<int32_t, std::unique_ptr<VoxelChunk>> newChunks;
    std::vector<uint8_t> groundColors;
    std::vector<Block> blocks;
    std::vector<uint8_t> neighbors;
    std::vector<uint8_t> shadows;
    std::vector<uint8_t> blockSave;
    // The colour table the meshes look block types up in (entry type - 1, clamped into it);
    // the world hands in its colour settings', a bare store starts with the default table.
    std::vector<engine::Color> colors;

    // Creates the arrays and the 36 chunks; with sceneObjects false the chunks draw nothing
    // (a store for reading and writing levels, or for logic alone).
    void initChunks(bool sceneObjects = true);
    VoxelChunk* chunkForPosition(const engine::Vector3& position) const;
    static int32_t keyForPosition(const engine::Vector3& position);
    static int32_t worldKey(const engine::Vector3& position);

    int blockHeightForPosition(const engine::Vector3& position) const;
    int lowestBlockHeight(const engine::Vector3& position) const;
    bool hasBlockAtPosition(const engine::Vector3& position, int height) const;
    engine::Vector3 blockCoordinatesForWorldPosition(const engine::Vector3& position) const;
    Block removeBlockAtPosition(const engine::Vector3& position);
    Block removeBlockAtPosition(const engine::Vector3& position, int height);
    void BreakBottomBlock(const engine::Vector3& position);
    void BreakBottomThree(const engine::Vector3& position);
    void addBlockAtPosition(const engine::Vector3& position);
    void addBlockAtPosition(const engine::Vector3& position, const Block& block);
    void addBlockAtPosition(const engine::Vector3& position, int type, int height);
    // Puts the block at layer yPosition with its type replaced by 3 (a landed single block).
    void addBlockAtPosition(const engine::Vector3& position, const Block& block, int yPosition);
    bool updateBlockTypeAtPosition(const engine::Vector3& position, int type);
    void paintAtPosition(const engine::Vector3& position, int type);
    void paintGroundAtPosition(const engine::Vector3& position, int type);
    // Re-renders the neighbouring chunks across the borders the position's column touches.
    void UpdateVoxelChunk(const engine::Vector3& position);

    // Saving: copies every block's type into blockSave.
    void WillSerialize();
    // After loading put blockSave, groundColors and shadows in place: takes the non-zero types
    // and renders every chunk. Arrays of the wrong length are cut or padded with zeros first.
    void DidSerialize();
    void DestroyChunks();
    // A random test fill of twelve chunks (never used by the game itself).
    void createVoxels();
    // Renders every chunk, in key order.
    void RenderAll();

    // Helpers on world columns (X, Z from 0 to 59) and layers (0 to 7).
    static int blockIndex(int X, int Y, int Z) { return Y + height * (Z * rowLength + X); }
    static bool inWorld(int X, int Y, int Z) {
        return X >= 0 && X < rowLength && Z >= 0 && Z < rowLength && Y >= 0 && Y < height;
    }
    bool occupied(int X, int Y, int Z) const { return inWorld(X, Y, Z) && blocks[blockIndex(X, Y, Z)].type != 0; }
    // The chunk of chunk column cx and row cz, or null.
    VoxelChunk* chunkAt(int cx, int cz) const;
    // Entry `index` of the colour table, clamped into it (negative gives entry 0), alpha 1;
    // a block of type T is drawn in colorForBlockType(T - 1).
    engine::Color colorForBlockType(int index) const;
};

} // namespace Tinkra::Scripts::Voxels
