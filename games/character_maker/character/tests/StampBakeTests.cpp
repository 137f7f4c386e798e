// The sticker bake: the grid's triangles, the seam test and starting corners, the pixel places of
// both passes for a sticker inside the layer and one across the seam (u 0.98 to 0.02 at n = 40),
// and a real bake into a headless GL layer that lands at the pixels the first UV set gives.
#include "games/character_maker/character/StampBake.h"

#include "games/character_maker/character/tests/SyntheticPart.h"

#include "engine/render/GL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Dolbo {
namespace {

// A grid whose first UV set runs from (u0, v0) at the top-left to (u1, v1) at the bottom-right,
// wrapping past 1 when u1 < u0.
StampGrid GridSpanning(int n, float u0, float u1, float vTop, float vBottom) {
    StampGrid grid;
    grid.Setup(n);
    const float span = u1 >= u0 ? u1 - u0 : u1 + 1.0f - u0;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = u0 + span * static_cast<float>(i) / static_cast<float>(n);
            if (u >= 1.0f) u -= 1.0f;
            const float v = vTop + (vBottom - vTop) * static_cast<float>(j) / static_cast<float>(n);
            grid.stampPaintTexCoords[static_cast<size_t>(grid.Index(i, j))] = {u, v};
            grid.uv[static_cast<size_t>(grid.Index(i, j))] = {static_cast<float>(i) / n,
                                                              1.0f - static_cast<float>(j) / n};
        }
    }
    return grid;
}

TEST(StampBakeGrid, QuadsAreTwoTrianglesInRowOrder) {
    StampGrid grid;
    grid.Setup(4);
    ASSERT_EQ(grid.triangles.size(), 4u * 4u * 6u);
    ASSERT_EQ(grid.stampVertices.size(), 25u);
    const int first[6] = {0, 1, 5, 1, 6, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid.triangles[static_cast<size_t>(i)], first[i]);
    // Quad (row 1, column 2): k = 2 + 5.
    const int later[6] = {7, 8, 12, 8, 13, 12};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid.triangles[static_cast<size_t>(6 * (4 + 2) + i)], later[i]);
}

TEST(StampBakeGrid, SeamTestAndStartingCorners) {
    const struct {
        const char* name;
        std::function<void(StampGrid&)> set;
        bool onSeam;
        StampStartingPoint leftToRight, rightToLeft;
    } cases[] = {
        {"inside, upright", [](StampGrid&) {}, false, StampStartingPoint::TopLeft, StampStartingPoint::TopRight},
        {"across the seam on top", [](StampGrid& g) { g = GridSpanning(20, 0.98f, 0.02f, 0.6f, 0.4f); }, true,
         StampStartingPoint::TopLeft, StampStartingPoint::TopRight},
        {"across the seam on the bottom only",
         [](StampGrid& g) {
             for (int i = 0; i <= 20; ++i)
                 g.stampPaintTexCoords[static_cast<size_t>(g.Index(i, 20))].x = i < 10 ? 0.99f : 0.01f;
         },
         true, StampStartingPoint::BottomLeft, StampStartingPoint::BottomRight},
        {"leaning left at the top",
         [](StampGrid& g) { g.stampPaintTexCoords[static_cast<size_t>(g.Index(0, 0))].x = 0.39f; }, false,
         StampStartingPoint::BottomLeft, StampStartingPoint::TopRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StampGrid grid = GridSpanning(20, 0.4f, 0.5f, 0.6f, 0.4f);
        c.set(grid);
        EXPECT_EQ(StampIsOnSeam(grid), c.onSeam);
        EXPECT_EQ(StartingPointForVertexCalculation(grid, StampDirection::LeftToRight), c.leftToRight);
        EXPECT_EQ(StartingPointForVertexCalculation(grid, StampDirection::RightToLeft), c.rightToLeft);
    }
}

TEST(StampBakeGrid, InsideTheLayerEachVertexLiesAtItsTextureCoordinate) {
    StampGrid grid = GridSpanning(20, 0.4f, 0.5f, 0.6f, 0.4f);
    for (const StampDirection d : {StampDirection::LeftToRight, StampDirection::RightToLeft}) {
        SCOPED_TRACE(ToString(d));
        CalculateVerticesForStamp(grid, d, 512, 512);
        for (size_t k = 0; k < grid.stampVertices.size(); ++k) {
            EXPECT_NEAR(grid.stampVertices[k].x, grid.stampPaintTexCoords[k].x * 512.0f, 1e-3f);
            EXPECT_NEAR(grid.stampVertices[k].y, grid.stampPaintTexCoords[k].y * 512.0f, 1e-3f);
            EXPECT_EQ(grid.stampVertices[k].z, 0.0f);
        }
    }
}

TEST(StampBakeGrid, AcrossTheSeamTheTwoPassesMeetAtTheEdges) {
    StampGrid grid = GridSpanning(40, 0.98f, 0.02f, 0.6f, 0.4f);
    ASSERT_TRUE(StampIsOnSeam(grid));
    constexpr float W = 1024.0f, H = 1024.0f;
    CalculateVerticesForStamp(grid, StampDirection::LeftToRight, 1024, 1024);
    const std::vector<engine::Vector3> leftToRight = grid.stampVertices;
    CalculateVerticesForStamp(grid, StampDirection::RightToLeft, 1024, 1024);
    const std::vector<engine::Vector3> rightToLeft = grid.stampVertices;
    for (int j = 0; j <= 40; ++j) {
        for (int i = 0; i <= 40; ++i) {
            const auto k = static_cast<size_t>(grid.Index(i, j));
            const engine::Vector2 t = grid.stampPaintTexCoords[k];
            SCOPED_TRACE("column " + std::to_string(i) + " row " + std::to_string(j));
            if (t.x > 0.5f) {
                // Left of the seam: in place in the first pass, on the left edge in the second.
                EXPECT_NEAR(leftToRight[k].x, t.x * W, 1e-2f);
                EXPECT_NEAR(leftToRight[k].y, t.y * H, 1e-2f);
                EXPECT_EQ(rightToLeft[k].x, 0.0f);
            } else {
                // Past the seam: on the right edge in the first pass, in place in the second.
                EXPECT_EQ(leftToRight[k].x, W);
                EXPECT_NEAR(rightToLeft[k].x, t.x * W, 1e-2f);
                EXPECT_NEAR(rightToLeft[k].y, t.y * H, 1e-2f);
            }
        }
    }
}

using StampBakeDrawn = testing::SyntheticPartFixture;

TEST_F(StampBakeDrawn, ASquareStickerLandsAtItsPixelsAndNowhereElse) {
    const int side = 512; // a low-memory layer: pixel coordinates up to 512
    auto layer = engine::MakeRef<engine::RenderTexture>(side, side, 0, engine::RenderTextureFormat::ARGB32);
    ASSERT_TRUE(layer->Create());
    engine::RenderTexture::SetActive(layer);
    engine::GL::Clear(false, true, engine::Color(0, 0, 0, 0));
    engine::RenderTexture::SetActive(nullptr);
    auto image = engine::MakeRef<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    image->SetPixels32(std::vector<engine::Color32>(64, engine::Color32{255, 255, 255, 255}));
    image->Apply(false);
    // u 0.25..0.75 on the left and right, v 0.5 (bottom) to 1.0 (top, the layer's edge).
    StampGrid grid = GridSpanning(20, 0.25f, 0.75f, 1.0f, 0.5f);
    auto material = NewStampBakeMaterial();
    ASSERT_TRUE(material);
    StampLook look;
    look.image = image;
    look.tint = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(ApplyDecal(grid, StampDirection::LeftToRight, layer, material, look));
    const std::vector<engine::Color32> texels = ReadLayer(layer);
    auto at = [&](int x, int y) { return texels[static_cast<size_t>(y) * side + x]; };
    const struct {
        int x, y;
        bool covered;
    } probes[] = {{256, 384, true},  {130, 260, true},  {380, 508, true}, {511, 511, false},
                  {120, 384, false}, {256, 250, false}, {0, 0, false},    {392, 384, false}};
    for (const auto& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        const engine::Color32 t = at(p.x, p.y);
        if (p.covered) {
            EXPECT_EQ(t.r, 255);
            EXPECT_EQ(t.g, 0);
            EXPECT_EQ(t.a, 255);
        } else {
            EXPECT_EQ(t.r + t.g + t.b + t.a, 0);
        }
    }
    // The grid's arrays stay whole; the bake failing without a layer or a material says why.
    EXPECT_FALSE(ApplyDecal(grid, StampDirection::LeftToRight, nullptr, material, look));
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Couldn't calculate vertices"), 1);
    EXPECT_FALSE(ApplyDecal(grid, StampDirection::LeftToRight, layer, nullptr, look));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No material"), 1);
}

} // namespace
} // namespace Dolbo
