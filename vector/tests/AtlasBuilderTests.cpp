// Fill atlas, UVs, settings table, sprites, meshes and sprite rendering.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeRenderer.h"
#include "TestUtil.h"
#include "vector/AtlasBuilder.h"
#include "vector/VectorLog.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {
// Each call makes a separate fill object, so geometries share a fill only where a test assigns the
// same pointer to both.
std::shared_ptr<GradientFill> Gradient() {
    auto g = std::make_shared<GradientFill>();
    g->SetStops({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}});
    return g;
}
} // namespace

// The settings table takes columns 0 to 2, so packed content starts at x = 3 and the width is 3 +
// 256 = 259. The stripe fills row 0 and the white block starts at row 1 and reaches row 2, which
// gives the height of 3.
TEST(AtlasBuilder, OneGradientWithSettingsIs259By3) {
    auto g = vectortest::SquareGeometry(0, 0, 1, Color(1, 1, 1, 1));
    g->Fill = Gradient();
    auto atlas = GenerateAtlas({g}, 256, false, true);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Entries.size(), 2u);
    EXPECT_EQ(atlas->Entries[0].Position, glm::vec2(3, 0));
    EXPECT_EQ(atlas->Entries[1].Position, glm::vec2(3, 1)); // the white block
    EXPECT_EQ(atlas->Texture->Width, 259);
    EXPECT_EQ(atlas->Texture->Height, 3);
    const RawTexture& t = *atlas->Texture;
    // Each coordinate is spread over two channels in base 255, high part first: 4 is stored as {0,
    // 4}, while 255 is 1 * 255 + 0 and so reads {1, 0}. Table row 0 describes the white block and
    // row 1 the gradient.
    EXPECT_EQ(t.At(1, 0), (Color32{0, 4, 0, 2}));     // white block position + 1
    EXPECT_EQ(t.At(1, 1), (Color32{0, 3, 0, 0}));     // the stripe's position
    EXPECT_EQ(t.At(2, 1), (Color32{1, 0, 0, 0}));     // size - 1 = (255, 0)
    EXPECT_EQ(t.At(3, 0), (Color32{255, 0, 0, 255})); // first stripe texel
    EXPECT_EQ(t.At(4, 2), (Color32{255, 255, 255, 255}));
    // Asking for powers of two rounds each side up on its own, 259 to 512 and 3 to 4. Texel (300,
    // 3) lies outside both the stripe and the white block.
    auto pot = GenerateAtlas({g}, 256, true, true);
    EXPECT_EQ(pot->Texture->Width, 512);
    EXPECT_EQ(pot->Texture->Height, 4);
    EXPECT_EQ(pot->Texture->At(300, 3), (Color32{0, 0, 0, 255})); // uncovered texels are opaque black
}

TEST(AtlasBuilder, SharedFillIsPackedOnceAndSolidsNeedNoAtlas) {
    auto fill = Gradient();
    auto a = vectortest::SquareGeometry(0, 0, 1, Color(1, 1, 1, 1)),
         b = vectortest::SquareGeometry(2, 0, 1, Color(1, 1, 1, 1));
    a->Fill = b->Fill = fill;
    auto atlas = GenerateAtlasAndFillUVs({a, b}, 16);
    ASSERT_TRUE(atlas);
    // One entry is the gradient and the other the white block; packing per geometry instead of per
    // fill would give three.
    EXPECT_EQ(atlas->Entries.size(), 2u);
    // Setting 0 belongs to the white block, so the first real fill gets 1, and both users of it
    // must carry the same index.
    EXPECT_EQ(a->SettingIndex, 1);
    EXPECT_EQ(b->SettingIndex, 1);
    EXPECT_EQ(a->UVs.size(), a->Vertices().size());
    // With no geometry holding a fill there is nothing to pack, and the result is null, so callers
    // have to test it before use.
    EXPECT_FALSE(GenerateAtlas({vectortest::SquareGeometry(0, 0, 1, Color(1, 0, 0, 1))}, 16, true, true));
}

TEST(AtlasBuilder, ShapeUVsNormaliseAndFlip) {
    // U is x / width and V is 1 - y / height: the point (2, 4) in a 2 by 4 box gives (1, 0), and
    // the origin gives (0, 1).
    auto uvs = GenerateShapeUVs({{2, 4}, {0, 0}, {1, 2}}, Rect(0, 0, 2, 4), Matrix2D::identity());
    EXPECT_VEC2_NEAR(uvs[0], 1, 0, 1e-6);
    EXPECT_VEC2_NEAR(uvs[1], 0, 1, 1e-6);
    EXPECT_VEC2_NEAR(uvs[2], 0.5f, 0.5f, 1e-6);
}

TEST(AtlasBuilder, SizesRoundUpToThePowerOfTwo) {
    // Exact powers stay as they are, 65 goes to the next one up, and zero or negative sizes give 0
    // rather than 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 8}, {64, 64}, {65, 128}, {-3, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(NextPOT(in), out) << in;
}

TEST(AtlasBuilder, WindingIsJudgedByTheFirstUsableTriangle) {
    // The first triangle has three points on the x axis and so no area or winding. The second has
    // area +0.5, and it has to decide for the whole range.
    std::vector<glm::vec2> v{{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    std::vector<int> i{0, 1, 2, 0, 1, 3}; // degenerate first, then counter-clockwise (y-up)
    const std::vector<int> before = i;
    FlipRangeIfNecessary(v, i, 0, 6, false);
    EXPECT_LT(vectortest::TriangleSignedArea(v, i, 1), 0) << "turned clockwise";
    EXPECT_NEAR(vectortest::TriangleSignedArea(v, i, 1), -0.5, 1e-9);
    // The flip may reorder corners within a triangle but must not move corners between triangles,
    // so this comparison holds although the winding has changed.
    for (size_t k : {0u, 1u}) EXPECT_EQ(vectortest::TriangleCorners(i, k), vectortest::TriangleCorners(before, k));
    const std::vector<int> flipped = i;
    FlipRangeIfNecessary(v, i, 0, 6, false); // now clockwise: left alone
    EXPECT_EQ(i, flipped);
}

TEST(AtlasBuilder, SpriteFromSolidGeometryHasNoTextureChannels) {
    auto sprite = BuildSprite({vectortest::SquareGeometry(10, 20, 4, Color(1, 0, 0, 1))}, 100, Alignment::Center,
                              {0, 0}, 16, false);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, Rect(10, 20, 4, 4));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->texture, nullptr);
    EXPECT_TRUE(sprite->uv0.empty());
    EXPECT_TRUE(sprite->uv2.empty());
    EXPECT_EQ(sprite->colors.size(), sprite->vertices.size());
    // Vertices are stored relative to the rect's corner: the square spans x 10 to 14 in the scene
    // but 0 to 4 here.
    for (auto p : sprite->vertices) EXPECT_TRUE(p.x >= 0 && p.x <= 4 && p.y >= 0 && p.y <= 4);
    auto unit = sprite->UnitVertices();
    // Unit vertices are measured from the pivot and divided by pixels per unit: (4 - 2) / 100 =
    // 0.02 at the right edge.
    for (auto p : unit) EXPECT_TRUE(std::fabs(p.x) <= 0.02f + 1e-6f);
}

TEST(AtlasBuilder, SpriteRefusesIndicesBeyond16Bits) {
    // 16385 squares of 4 vertices: a 16-bit index would wrap around and corrupt the sprite.
    auto square = vectortest::SquareGeometry(0, 0, 1, Color(1, 0, 0, 1));
    // The list repeats one shared geometry. 16385 * 4 = 65540 vertices make 65539 the highest
    // index, just above the 16-bit limit of 65535.
    GeometryList many(16385, square);
    std::string logged;
    auto previous = VectorLog::SetHandler([&](LogLevel, const std::string& m) { logged = m; });
    EXPECT_EQ(BuildSprite(many, 100, Alignment::Center, {0, 0}, 16, false), nullptr);
    // The handler captures the local string by reference, so the previous one has to be back in
    // place before this test returns.
    VectorLog::SetHandler(previous);
    EXPECT_NE(logged.find("16-bit"), std::string::npos);
    VumoPolygon::Meshes::VectorMesh mesh;
    // A mesh accepts the same list that the sprite refuses, because it can switch to 32-bit
    // indices.
    FillMesh(mesh, many, 1, false);
    EXPECT_EQ(mesh.vertices.size(), 65540u);
    EXPECT_EQ(mesh.indexFormat, VumoPolygon::Meshes::IndexFormat::UInt32);
    EXPECT_EQ(*std::max_element(mesh.triangles.begin(), mesh.triangles.end()), 65539u);
}

TEST(AtlasBuilder, FillMeshCarriesUvsAndSettings) {
    auto g = vectortest::SquareGeometry(0, 0, 2, Color(1, 1, 1, 1));
    g->Fill = Gradient();
    // This has to run before the mesh is filled, since it writes the UVs and the setting index
    // onto the geometry that FillMesh then reads.
    GenerateAtlasAndFillUVs({g}, 8);
    VumoPolygon::Meshes::VectorMesh mesh;
    FillMesh(mesh, {g}, 2, false);
    EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.uv3.size(), mesh.vertices.size());
    // The x component carries the geometry's setting index, 1 for the first fill after the white
    // block.
    EXPECT_EQ(mesh.uv3[0], glm::vec2(1, 0));
    for (auto v : mesh.vertices) EXPECT_LE(v.x, 1.0f); // divided by pixels per unit
}

TEST(AtlasBuilder, RenderingToTextureRestoresTheTargetAndExpandsEdges) {
    auto sprite = BuildSprite({vectortest::SquareGeometry(0, 0, 4, Color(1, 0, 0, 1))}, 100, Alignment::Center, {0, 0},
                              16, false);
    vectortest::FakeRenderer r;
    // An arbitrary non-default target, so that the later checks can tell restoring the previous
    // one from merely resetting to zero.
    r.active = 77;
    VectorMaterial mat{"Vumo/VectorGraphics/Vector", {}};
    // A zero width is refused before the renderer is touched, hence the empty call list.
    EXPECT_EQ(RenderSpriteToTexture2D(r, *sprite, 0, 10, mat, 4, false, false), nullptr);
    EXPECT_TRUE(r.calls.empty());

    auto plain = RenderSpriteToTexture2D(r, *sprite, 8, 8, mat, 4, false, true);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Width, 8);
    EXPECT_EQ(r.active, 77);
    EXPECT_TRUE(r.live.empty());
    EXPECT_TRUE(r.drawnWith.back().HasKeyword("SKIP_ALPHA_PREMULTIPLY"));
    EXPECT_FALSE(mat.HasKeyword("SKIP_ALPHA_PREMULTIPLY")); // the caller's material is untouched
    // Positions reach the renderer scaled to the 0 to 1 range, not in the sprite's own 0 to 4
    // pixels.
    for (auto v : r.drawnVertices.back()) EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1);

    // Clearing the log keeps the draw from the first rendering out of the count below.
    r.calls.clear();
    r.shaders.insert(kExpandEdgesShader);
    RenderSpriteToTexture2D(r, *sprite, 8, 8, mat, 4, true, false);
    int draws = 0;
    bool expanded = false;
    for (const auto& c : r.calls) {
        draws += c == "draw";
        // A match needs the entry to begin with "blit" and also to name the edge shader; a blit
        // with another shader does not count.
        expanded |= c.find(std::string("blit")) == 0 && c.find(kExpandEdgesShader) != std::string::npos;
    }
    EXPECT_EQ(draws, 2);
    EXPECT_TRUE(expanded);
    EXPECT_EQ(r.active, 77);
    EXPECT_TRUE(r.live.empty());
}
