// The block and ground meshes: which faces a block shows, the corner counts that shade them and
// the vertex colours they give, and the ground's shadows, on a store without scene objects.
#include "games/inventions/voxels/BlockHelper.h"
#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/VoxelRenderer.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Vector3;
using Tinkra::Scripts::Voxels::Block;
using Tinkra::Scripts::Voxels::BlockDisplay;
using Tinkra::Scripts::Voxels::BlockHelper;
using Tinkra::Scripts::Voxels::GroundChunk;
using Tinkra::Scripts::Voxels::MeshLists;
using Tinkra::Scripts::Voxels::VoxelChunks;
using Tinkra::Scripts::Voxels::VoxelRenderer;

// Fills a block store directly, has it work out which faces show and how dark their corners are,
// and compares the results with numbers worked by hand. Put writes into the store's arrays, Render
// runs the store's pass over them, and At, Corners and Mesh read back the flags, the corner counts
// and the built mesh, so Render has to come between placing and reading. The constants are the
// offsets of a face's four corner counts among the 24 a block has. The last two tests leave that
// path: one checks the shading arithmetic alone, the other the ground, through the store's own
// edit.
constexpr int kTop = 0, kRight = 4, kLeft = 8, kFront = 12, kBack = 16;

class VoxelMeshTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store.initChunks(false);
    }
    // Writes past the store's own edit, so neighbours learn of the block only at the next Render.
    // Every face starts flagged as shown; a bit missing afterwards was cleared by Render.
    void Put(int X, int Y, int Z, uint8_t type = 1) {
        store.blocks[VoxelChunks::blockIndex(X, Y, Z)].type = type;
        store.blocks[VoxelChunks::blockIndex(X, Y, Z)].display = BlockDisplay::all;
    }
    void Render() { store.RenderAll(); }
    const Block& At(int X, int Y, int Z) const { return store.blocks[VoxelChunks::blockIndex(X, Y, Z)]; }
    std::array<int, 4> Corners(int X, int Y, int Z, int face) const {
        // Four counts a face and 24 a block, so kBack reads entries 16 to 19 of the block's group.
        const uint8_t* n = &store.neighbors[VoxelChunks::blockIndex(X, Y, Z) * 24 + face];
        return {n[0], n[1], n[2], n[3]};
    }
    // The mesh of the chunk whose first column is (10 cx, 10 cz).
    MeshLists Mesh(int cx, int cz) const {
        MeshLists m;
        VoxelRenderer::BuildMesh(store, 10 * cx, 10 * cz, m);
        return m;
    }

    VoxelChunks store;
};

// How much of the colour a vertex kept: 1 - t.
float Kept(const engine::Color32& shaded, const engine::Color& base) { return shaded.r / 255.0f / base.r; }

TEST_F(VoxelMeshTests, ALoneBlockOnTheGroundShowsFiveFacesWithItsLowerSideCornersDarkened) {
    Put(12, 0, 14, 1);
    Render();
    // At layer 0 the block rests on the ground, which hides its bottom.
    EXPECT_EQ(At(12, 0, 14).display, BlockDisplay::all & ~BlockDisplay::showBottom);
    const MeshLists m = Mesh(1, 1);
    // Five faces of 4 vertices make 20, and two triangles a face make 30 indices.
    ASSERT_EQ(m.vertices.size(), 20u);
    ASSERT_EQ(m.triangles.size(), 30u);
    ASSERT_EQ(m.colors.size(), 20u);
    ASSERT_EQ(m.uvs.size(), 20u);
    EXPECT_EQ((std::vector<int>(m.triangles.begin(), m.triangles.begin() + 6)), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // Column (12, 14) less the chunk's first column (10, 10) gives x 2 and z 4; y is 1 because the
    // top of layer 0 lies one unit up.
    EXPECT_EQ(m.vertices[0], Vector3(2, 1, 4)) << "the top face first, in the chunk's frame";

    // Block types are one above their colour index, as type 0 is an empty cell: type 1 takes
    // colour 0.
    const engine::Color c = store.colorForBlockType(0);
    // Faces in mesh order: top, +x, -x, +z, -z; each with its darkness and the lower corners
    // (P1 and P4 of a side) 0.4 darker.
    struct Face {
        float darkness;
        bool side;
    };
    // The mesh puts +z before -z, while the corner counts have them the other way round (kFront,
    // the -z face, at 12 and kBack at 16), so an index into one order does not fit the other.
    const Face faces[] = {{0, false}, {0.15f, true}, {0.09f, true}, {0.05f, true}, {0.18f, true}};
    for (int f = 0; f < 5; ++f) {
        for (int v = 0; v < 4; ++v) {
            const bool lower = faces[f].side && (v == 0 || v == 3);
            // For a lower corner of the -z face this is 1 - (0.18 + 0.4) = 0.42.
            const float expected = 1 - (faces[f].darkness + (lower ? 0.4f : 0));
            EXPECT_NEAR(Kept(m.colors[f * 4 + v], c), expected, 0.01f) << "face " << f << " vertex " << v;
        }
    }
    // The counts behind the 0.4: four steps of 0.1 at corners 0 and 3, the two next to the ground.
    EXPECT_EQ(Corners(12, 0, 14, kRight), (std::array<int, 4>{4, 0, 0, 4}));
    EXPECT_EQ(Corners(12, 0, 14, kTop), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(VoxelMeshTests, NeighboursHideTheFacesBetweenThemAndShadeTheCornersTheyTouch) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> blocks;
        std::array<int, 3> look; // the block looked at
        int display;
        int face;
        std::array<int, 4> corners;
    };
    // What a ground block with a neighbour at +x keeps, apart from its -x face: the bottom is lost
    // to the ground and the +x face to the neighbour.
    const int sides = BlockDisplay::showTop | BlockDisplay::showBack | BlockDisplay::showFront;
    // On a top face corners 2 and 3 lie on the +x side, so a block standing up and to +x gives {0,
    // 0, 2, 2}. On a side face corners 0 and 3 are the lower ones and hold 4 at ground level,
    // which leaves 1 and 2 to show what an upper diagonal block adds. A block overhead shades all
    // four top corners alike, and less with distance: 3 with one empty layer between, 2 with two.
    const Case cases[] = {
        {"side by side along x, the first",
         {{5, 0, 5}, {6, 0, 5}},
         {5, 0, 5},
         sides | BlockDisplay::showLeft,
         kTop,
         {0, 0, 0, 0}},
        {"a third on top of the second shades the first's top at its two corners beside it",
         {{5, 0, 5}, {6, 0, 5}, {6, 1, 5}},
         {5, 0, 5},
         sides | BlockDisplay::showLeft,
         kTop,
         {0, 0, 2, 2}},
        {"a block up and aside beyond the +z face shades its upper corner there",
         {{5, 0, 5}, {6, 1, 6}},
         {5, 0, 5},
         BlockDisplay::all & ~BlockDisplay::showBottom,
         kBack,
         {4, 2, 0, 4}},
        {"a block at layer 7 shows its top", {{30, 7, 30}}, {30, 7, 30}, BlockDisplay::all, kTop, {0, 0, 0, 0}},
        {"two layers up occupied, directly above empty",
         {{8, 0, 8}, {8, 2, 8}},
         {8, 0, 8},
         BlockDisplay::all & ~BlockDisplay::showBottom,
         kTop,
         {3, 3, 3, 3}},
        {"three layers up occupied",
         {{8, 0, 8}, {8, 3, 8}},
         {8, 0, 8},
         BlockDisplay::all & ~BlockDisplay::showBottom,
         kTop,
         {2, 2, 2, 2}},
        {"the world's edge shows the -x face", {{0, 3, 20}}, {0, 3, 20}, BlockDisplay::all, kLeft, {0, 0, 0, 0}},
        {"a diagonal cell in front of the -z face",
         {{15, 0, 15}, {14, 1, 14}},
         {15, 0, 15},
         BlockDisplay::all & ~BlockDisplay::showBottom,
         kFront,
         {4, 2, 0, 4}},
        {"across a chunk border the +x face is hidden",
         {{9, 2, 4}, {10, 2, 4}},
         {9, 2, 4},
         BlockDisplay::all & ~BlockDisplay::showRight,
         kTop,
         {0, 0, 0, 0}},
        {"and the next chunk's block hides its -x face",
         {{9, 2, 4}, {10, 2, 4}},
         {10, 2, 4},
         BlockDisplay::all & ~BlockDisplay::showLeft,
         kTop,
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one store and need it empty: the block at (6, 0, 5) from the first two
        // would still hide the +x face that the third expects to see.
        store.initChunks(false);
        // All blocks go in before the single Render, since a block's flags and counts depend on
        // its neighbours.
        for (const auto& b : c.blocks) Put(b[0], b[1], b[2]);
        Render();
        EXPECT_EQ(At(c.look[0], c.look[1], c.look[2]).display, c.display) << c.what;
        EXPECT_EQ(Corners(c.look[0], c.look[1], c.look[2], c.face), c.corners) << c.what;
    }
}

TEST_F(VoxelMeshTests, ABottomFaceIsAlwaysDarkenedByFourTenths) {
    // Layer 4 keeps the block clear of the ground, so the bottom face is drawn as well.
    Put(33, 4, 33, 3);
    Render();
    const MeshLists m = Mesh(3, 3);
    ASSERT_EQ(m.vertices.size(), 24u) << "a floating block shows all six faces";
    const engine::Color c = store.colorForBlockType(2);
    for (int v = 4; v < 8; ++v) EXPECT_NEAR(Kept(m.colors[v], c), 0.6f, 0.01f) << "the bottom face comes second";
    // The bottom lies at the layer's own height, 4, and not one above it as the top does.
    EXPECT_EQ(m.vertices[4], Vector3(3, 4, 3));
}

TEST_F(VoxelMeshTests, CornerShadingFollowsTheFactorAndDarknessAndIsClamped) {
    // With red at 1 the shaded red is the kept share itself; green at 0.5 shows that the channels
    // are scaled and not lowered by a fixed amount.
    const engine::Color c(1, 0.5f, 0.25f, 1);
    struct Case {
        int n;
        float darkness, factor, kept;
    };
    // The kept share is 1 - (n * factor + darkness): 4 at 0.1 with 0.18 gives 1 - 0.58 = 0.42. The
    // last case comes to 2.15 and must stop at 0 instead of wrapping round in the 8-bit channel.
    const Case cases[] = {{0, 0, 0.1f, 1},      {3, 0, 0.1f, 0.7f},     {6, 0, 0.1f, 0.4f},  {4, 0.18f, 0.1f, 0.42f},
                          {8, 0, 0.075f, 0.4f}, {5, 0, 0.075f, 0.625f}, {20, 0.15f, 0.1f, 0}};
    for (const Case& k : cases) {
        const engine::Color32 s = BlockHelper::Shade(c, k.n, k.darkness, k.factor);
        EXPECT_NEAR(s.r / 255.0f, k.kept, 0.005f) << k.n;
        EXPECT_NEAR(s.g / 255.0f, 0.5f * k.kept, 0.005f) << k.n;
        EXPECT_EQ(s.a, 255);
    }
}

TEST_F(VoxelMeshTests, TheGroundIsShadedUnderAndAroundAFloatingBlock) {
    // The store's own edit sets the shadow: a block floating at layer 6 leaves 2.
    store.addBlockAtPosition(Vector3(25 - 29.0f, 0, 25 - 29.0f), 1, 6);
    // World position 0 is the middle of column 29, hence the 25 - 29 above; the shadow map has 60
    // columns to a row.
    ASSERT_EQ(store.shadows[25 * 60 + 25], 2);
    std::array<uint8_t, 400> g{};
    // The chunk starts at column (20, 20), so the shadowed column (25, 25) is its cell (5, 5). The
    // array holds 10 by 10 cells of four corners.
    GroundChunk::createNeighbours(store, 20, 20, g);
    auto cell = [&](int x, int z) {
        const uint8_t* p = &g[(z * 10 + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // Corners run (-x, -z), (-x, +z), (+x, +z), (+x, -z). A neighbour takes the shadow only at the
    // corners it has in common with this cell: the one at -z has its +z pair, 1 and 2, darkened.
    EXPECT_EQ(cell(5, 5), (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(cell(4, 5), (std::array<int, 4>{0, 0, 2, 2})) << "-x neighbour: the corners it shares";
    EXPECT_EQ(cell(6, 5), (std::array<int, 4>{2, 2, 0, 0}));
    EXPECT_EQ(cell(5, 4), (std::array<int, 4>{0, 2, 2, 0}));
    EXPECT_EQ(cell(5, 6), (std::array<int, 4>{2, 0, 0, 2}));
    EXPECT_EQ(cell(4, 4), (std::array<int, 4>{0, 0, 2, 0})) << "a diagonal shares one corner";
    EXPECT_EQ(cell(7, 5), (std::array<int, 4>{0, 0, 0, 0}));
    // 2 x 0.075 = 0.15 darker.
    const engine::Color32 s = BlockHelper::Shade(engine::Color(1, 1, 1, 1), 2, 0, BlockHelper::groundFactor);
    EXPECT_NEAR(s.r / 255.0f, 0.85f, 0.005f);
}

} // namespace
