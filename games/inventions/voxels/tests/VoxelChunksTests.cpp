// The voxel store: chunk lookup and keys, column reads, adds and removes with their shadows,
// painting, the border re-render and the serialization hooks, on a store with its real chunk
// objects (a chunk re-rendered is one whose block mesh changed).
#include "games/inventions/voxels/VoxelChunks.h"

#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using Tinkra::Scripts::Voxels::Block;
using Tinkra::Scripts::Voxels::VoxelChunk;
using Tinkra::Scripts::Voxels::VoxelChunks;

// The world position at the centre of block (X, Y, Z).
Vector3 At(int X, int Y, int Z) { return Vector3(X - 29.0f, Y + 0.5f, Z - 29.0f); }

// Gives each test its own store with its chunk objects built and rendered once. The small readers
// look straight into the store's arrays, so the tests check stored data as well as what the
// store's methods answer.
class VoxelChunksTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store.initChunks();
        // Gives the chunks a first mesh, so a later version change comes from the action under
        // test.
        store.RenderAll();
    }
    // One entry per column, row after row along X: column (3, 17) is at 17 * 60 + 3 = 1023.
    int Shadow(int X, int Z) const { return store.shadows[Z * 60 + X]; }
    int Ground(int X, int Z) const { return store.groundColors[Z * 60 + X]; }
    int Type(int X, int Y, int Z) const { return store.blocks[VoxelChunks::blockIndex(X, Y, Z)].type; }
    uint64_t MeshVersion(const VoxelChunk& c) const {
        auto filter = c.gameObject->GetComponent<engine::MeshFilter>();
        // 0 stands for a chunk without a filter or mesh, so the comparison in Rerendered needs no
        // special case.
        return filter && filter->sharedMesh() ? filter->sharedMesh()->version() : 0;
    }
    // The names of the chunks whose block mesh the action rebuilt.
    template <class F>
    std::set<std::string> Rerendered(F action) {
        // Versions are paired with chunks by their place in the map's order, so the action must
        // not add or remove chunks.
        std::vector<uint64_t> before;
        for (auto& [key, c] : store.newChunks) before.push_back(MeshVersion(*c));
        action();
        std::set<std::string> out;
        size_t i = 0;
        for (auto& [key, c] : store.newChunks)
            if (MeshVersion(*c) != before[i++]) out.insert(c->name);
        return out;
    }

    VoxelChunks store;
};

TEST_F(VoxelChunksTests, ChunksAreKeyedNamedAndPlacedByTheirColumnAndRow) {
    // 6 by 6 chunks of 10 by 10 columns. The key is chunk column * 100 + chunk row, so the last
    // one is 5 * 100 + 5 = 505.
    ASSERT_EQ(store.newChunks.size(), 36u);
    EXPECT_EQ(store.newChunks.begin()->first, 0);
    EXPECT_EQ(store.newChunks.rbegin()->first, 505);
    VoxelChunk* c50 = store.newChunks.at(500).get();
    EXPECT_EQ(c50->name, "Chunk 5-0");
    EXPECT_EQ(c50->gameObject->name(), "Chunk 5-0");
    EXPECT_EQ(c50->gameObject->layer(), 15);
    // The chunk's lower corner: 5 * 10 - 29.5 = 20.5 along x and 0 * 10 - 29.5 along z.
    EXPECT_EQ(c50->position, Vector3(20.5f, 0, -29.5f));
    // Chunk 5-0 follows 5 * 6 = 30 others in the block array, each taking 10 * 10 * 8 = 800
    // entries.
    EXPECT_EQ(c50->offset, 30 * 800);
    EXPECT_EQ(c50->gameObject->transform()->parent()->gameObject()->name(), "WorldHolder");
    ASSERT_NE(c50->groundChunk, nullptr);
    EXPECT_EQ(c50->groundChunk->gameObject()->name(), "Ground Chunk");
    EXPECT_EQ(store.newChunks.at(203)->name, "Chunk 2-3");
    // 33 to 41, and 42 on the rare draw of exactly 1 (the uniform draw includes both ends).
    for (uint8_t g : store.groundColors) {
        EXPECT_GE(g, 33);
        EXPECT_LE(g, 42);
    }
}

TEST_F(VoxelChunksTests, PositionsFindTheirChunkAndColumn) {
    struct Case {
        float x, z;
        int key;     // -1: no chunk
        int columnX; // world column of the position
    };
    // The world runs from -29.5, included, to 30.5, excluded. For x = 30.49 the distance from the
    // edge is 59.99: column 59, chunk 5. z = 0 lies 29.5 in, chunk row 2, hence key 502. At -19.5
    // the distance is exactly 10, and the edge belongs to the higher chunk.
    const Case cases[] = {
        {-29.5f, 0, 2, 0},  {-29.0f, 0, 2, 0},        {30.5f, 0, -1, 0}, {30.49f, 0, 502, 59},
        {-29.6f, 0, -1, 0}, {20.5f, -29.5f, 500, 50}, {0, 30.5f, -1, 0}, {-19.5f, 0, 102, 10},
    };
    for (const Case& c : cases) {
        const Vector3 p(c.x, 0, c.z);
        VoxelChunk* chunk = store.chunkForPosition(p);
        if (c.key < 0) {
            EXPECT_EQ(chunk, nullptr) << c.x << ", " << c.z;
            EXPECT_EQ(store.blockCoordinatesForWorldPosition(p), Vector3(0)) << c.x;
            continue;
        }
        ASSERT_NE(chunk, nullptr) << c.x << ", " << c.z;
        EXPECT_EQ(VoxelChunks::keyForPosition(p), c.key) << c.x;
        EXPECT_EQ(store.newChunks.at(c.key).get(), chunk) << c.x;
        // The answer is the column's lower corner, not its centre: column 59 gives 29.5.
        EXPECT_FLOAT_EQ(store.blockCoordinatesForWorldPosition(p).x, c.columnX - 29.5f) << c.x;
    }
    // The coordinates are cut towards zero: -3.7 becomes -3 and 12.9 becomes 12. Rounding down
    // would give -4 and a key of 12 - 400.
    EXPECT_EQ(VoxelChunks::worldKey(Vector3(-3.7f, 0, 12.9f)), 12 - 300);
}

TEST_F(VoxelChunksTests, AddsAndRemovesKeepTheGroundShadowAsEachFormSays) {
    struct Case {
        const char* what;
        std::function<void(VoxelChunks&, const Vector3&)> act;
        int height, lowest, shadow;
    };
    // Heights count from 1 while layers count from 0. Where an add sets the shadow it is 8 minus
    // the lowest block's layer: 8 for layer 0, 6 for layer 2, 2 for layer 6. A block on layer 7
    // counts for the height but not for the lowest block or the shadow.
    const Case cases[] = {
        {"add with a block", [](VoxelChunks& s, const Vector3& p) { s.addBlockAtPosition(p, Block{5}); }, 1, 1, 8},
        {"add a type at a layer", [](VoxelChunks& s, const Vector3& p) { s.addBlockAtPosition(p, 4, 2); }, 3, 3, 6},
        {"add, remove again",
         [](VoxelChunks& s, const Vector3& p) {
             s.addBlockAtPosition(p, Block{5});
             s.removeBlockAtPosition(p);
         },
         0, -1, 0},
        {"the one-argument add leaves the shadow", [](VoxelChunks& s, const Vector3& p) { s.addBlockAtPosition(p); }, 1,
         1, 0},
        {"breaking leaves the shadow",
         [](VoxelChunks& s, const Vector3& p) {
             s.addBlockAtPosition(p, Block{2});
             s.BreakBottomBlock(p);
         },
         0, -1, 8},
        {"only layer 7", [](VoxelChunks& s, const Vector3& p) { s.addBlockAtPosition(p, 2, 7); }, 8, -1, 0},
        {"a layer past the top writes nothing", [](VoxelChunks& s, const Vector3& p) { s.addBlockAtPosition(p, 2, 8); },
         0, -1, 0},
        {"a floating block at layer 6", [](VoxelChunks& s, const Vector3& p) { s.addBlockAtPosition(p, 2, 6); }, 7, 7,
         2},
    };
    // Each case gets its own empty column, from 3 to 17 in steps of 2, so nothing carries over
    // although the store is shared.
    int X = 3;
    for (const Case& c : cases) {
        const Vector3 p = At(X, 0, 17);
        c.act(store, p);
        EXPECT_EQ(store.blockHeightForPosition(p), c.height) << c.what;
        EXPECT_EQ(store.lowestBlockHeight(p), c.lowest) << c.what;
        EXPECT_EQ(Shadow(X, 17), c.shadow) << c.what;
        X += 2;
    }
    EXPECT_EQ(Type(3, 0, 17), 5) << "on an empty column the block lands on layer 0";
    // The height argument counts from 1: the block on layer 0 answers to 1, while 0 and 9 lie
    // outside the 8 layers.
    EXPECT_TRUE(store.hasBlockAtPosition(At(3, 0, 17), 1));
    EXPECT_FALSE(store.hasBlockAtPosition(At(3, 0, 17), 2));
    EXPECT_FALSE(store.hasBlockAtPosition(At(3, 0, 17), 0));
    EXPECT_FALSE(store.hasBlockAtPosition(At(3, 0, 17), 9));
}

TEST_F(VoxelChunksTests, RemovingHandsBackTheBlockAsItWas) {
    Block carried{7, 0, 4, 5, 6};
    store.addBlockAtPosition(At(10, 0, 10), carried);
    // The add's last argument is a layer counted from 0, so this block lands above the carried
    // one. The remove below takes a height counted from 1, where 1 means layer 0.
    store.addBlockAtPosition(At(10, 0, 10), Block{}, 1); // a landed single block takes type 3
    EXPECT_EQ(Type(10, 1, 10), 3);
    Block top = store.removeBlockAtPosition(At(10, 0, 10));
    EXPECT_EQ(top.type, 3);
    Block bottom = store.removeBlockAtPosition(At(10, 0, 10), 1);
    EXPECT_EQ(bottom.type, 7);
    // The values put in with the carried block must survive its stay in the store.
    EXPECT_EQ(bottom.x, 4);
    EXPECT_EQ(bottom.y, 5);
    EXPECT_EQ(bottom.z, 6);
    EXPECT_EQ(store.removeBlockAtPosition(At(10, 0, 10)), Block{}) << "nothing left to remove";
}

// Follows one column, written bottom to top: 4, 9 becomes 9, 9, then 9, 12, then 12, 12. Each
// paint changes a single block, and the ground is reached when no block differs from the colour.
TEST_F(VoxelChunksTests, PaintingColoursTheTopmostBlockOfAnotherColourElseTheGround) {
    const Vector3 p = At(20, 0, 20);
    store.addBlockAtPosition(p, Block{4});
    store.addBlockAtPosition(p, Block{9});
    EXPECT_TRUE(store.updateBlockTypeAtPosition(p, 9)) << "the top is that colour already: the one below takes it";
    EXPECT_EQ(Type(20, 0, 20), 9);
    EXPECT_EQ(Type(20, 1, 20), 9);
    const int groundBefore = Ground(20, 20);
    store.paintAtPosition(p, 12);
    EXPECT_EQ(Type(20, 1, 20), 12);
    store.paintAtPosition(p, 12);
    EXPECT_EQ(Type(20, 0, 20), 12);
    EXPECT_EQ(Ground(20, 20), groundBefore);
    store.paintAtPosition(p, 12);
    EXPECT_EQ(Ground(20, 20), 12) << "a column all of the colour paints the ground under it";
    store.paintGroundAtPosition(At(21, 0, 20), 5);
    EXPECT_EQ(Ground(21, 20), 5);
    EXPECT_FALSE(store.updateBlockTypeAtPosition(Vector3(40, 0, 0), 3)) << "no chunk";
}

TEST_F(VoxelChunksTests, AnEditOnAChunkBorderReRendersTheChunksAcrossIt) {
    struct Case {
        int X, Z;
        std::set<std::string> chunks;
    };
    // The local column or row is the remainder by 10. A block on 0 or 9 touches the neighbouring
    // chunk, and one on both also touches the diagonal chunk, whose corner shading depends on it.
    const Case cases[] = {
        {25, 35, {"Chunk 2-3"}},                                        // inside
        {29, 35, {"Chunk 2-3", "Chunk 3-3"}},                           // local column 9
        {29, 30, {"Chunk 2-3", "Chunk 3-3", "Chunk 2-2", "Chunk 3-2"}}, // column 9, row 0
        {20, 39, {"Chunk 2-3", "Chunk 1-3", "Chunk 2-4", "Chunk 1-4"}}, // column 0, row 9
        {0, 0, {"Chunk 0-0"}},                                          // past the world's edge: skipped
        {59, 59, {"Chunk 5-5"}},
    };
    for (const Case& c : cases) {
        // Added outside Rerendered, so the set holds just the chunks the removal rebuilt.
        store.addBlockAtPosition(At(c.X, 0, c.Z), Block{2});
        EXPECT_EQ(Rerendered([&] { store.removeBlockAtPosition(At(c.X, 0, c.Z)); }), c.chunks) << c.X << ", " << c.Z;
    }
}

TEST_F(VoxelChunksTests, BreakingTheBottomThreeLeavesTheUpperBlocksAndItsNeighboursAlone) {
    const Vector3 p = At(29, 0, 35);
    for (int i = 0; i < 5; ++i) store.addBlockAtPosition(p, Block{static_cast<uint8_t>(i + 1)});
    // Column 29 is a chunk's last one, where removeBlockAtPosition also rebuilds chunk 3-3; this
    // call rebuilds the block's own chunk alone.
    EXPECT_EQ(Rerendered([&] { store.BreakBottomThree(p); }), std::set<std::string>{"Chunk 2-3"});
    // Layers 0 to 2 are emptied and the two blocks above stay where they were instead of dropping,
    // so the lowest height is 3 + 1 = 4.
    for (int y = 0; y < 8; ++y) EXPECT_EQ(Type(29, y, 35) != 0, y == 3 || y == 4) << y;
    EXPECT_EQ(store.lowestBlockHeight(p), 4);
}

TEST_F(VoxelChunksTests, PositionsOutsideTheWorldReadEmptyAndWriteNothing) {
    // NaN fails every ordered comparison, so a range check that merely rejects values too low or
    // too high would let it through.
    for (const Vector3& p : {Vector3(30.5f, 0, 0), Vector3(0, 0, -31), Vector3(std::nanf(""), 0, 0)}) {
        store.addBlockAtPosition(p, Block{3});
        store.addBlockAtPosition(p, 3, 0);
        store.paintGroundAtPosition(p, 3);
        store.BreakBottomThree(p);
        EXPECT_EQ(store.blockHeightForPosition(p), 0);
        // Outside the world the answer is 0, unlike the -1 of an empty column inside it.
        EXPECT_EQ(store.lowestBlockHeight(p), 0);
        EXPECT_FALSE(store.hasBlockAtPosition(p, 1));
        EXPECT_EQ(store.removeBlockAtPosition(p), Block{});
    }
    // Looks through the whole array, because a stray write could land in a column other than the
    // one asked for.
    for (const Block& b : store.blocks) ASSERT_EQ(b.type, 0);
}

TEST_F(VoxelChunksTests, ASecondStoreReadsBackTheBlockTypesAndRecomputesFacesAndCorners) {
    store.createVoxels();
    store.addBlockAtPosition(At(40, 0, 40), Block{8});
    store.RenderAll(); // the test fill renders each chunk once, before its neighbours are filled
    store.WillSerialize();
    // One entry per block: 60 * 60 columns * 8 layers.
    ASSERT_EQ(store.blockSave.size(), 28800u);

    VoxelChunks second;
    second.initChunks(false);
    second.blockSave = store.blockSave;
    second.groundColors = store.groundColors;
    second.shadows = store.shadows;
    // Called once the arrays are in place, because it rebuilds the blocks from blockSave and then
    // their faces and corner counts.
    second.DidSerialize();
    for (size_t i = 0; i < store.blocks.size(); ++i) {
        ASSERT_EQ(second.blocks[i].type, store.blocks[i].type) << i;
        // An empty block has no faces to draw, so its display value is not compared.
        if (store.blocks[i].type) {
            ASSERT_EQ(second.blocks[i].display, store.blocks[i].display) << i;
        }
    }
    EXPECT_EQ(second.neighbors, store.neighbors);
}

TEST_F(VoxelChunksTests, ADocumentOfTheWrongLengthsOpensWithoutReadingPastItsArrays) {
    VoxelChunks s;
    s.initChunks(false);
    // 1200 entries more than the 28800 blocks.
    s.blockSave.assign(30000, 2); // longer: the rest is ignored
    s.groundColors.assign(10, 40);
    s.shadows.clear();
    s.DidSerialize();
    EXPECT_EQ(s.groundColors.size(), 3600u);
    EXPECT_EQ(s.shadows.size(), 3600u);
    EXPECT_EQ(s.groundColors[9], 40);
    // The ten saved colours keep their places and the array is filled up with 0 to its 3600
    // columns.
    EXPECT_EQ(s.groundColors[10], 0);
    for (const Block& b : s.blocks) ASSERT_EQ(b.type, 2);

    VoxelChunks shortSave;
    shortSave.initChunks(false);
    shortSave.blockSave.assign(8, 1); // shorter: the rest stays empty
    shortSave.DidSerialize();
    // Indices 7 and 8 sit on either side of the end of the short save.
    EXPECT_EQ(shortSave.blocks[7].type, 1);
    EXPECT_EQ(shortSave.blocks[8].type, 0);
}

} // namespace
