// The face-part mesh: the grid for a sprite, the kinds by name, hole filling, arc-length
// coordinates into the sprite's rectangle, and the projection onto a real collider behind a part
// at rest.
#include "games/character_maker/character/FaceStampPaint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Dolbo {
namespace {

using FaceStampPaintTests = engine::testing::EngineFixture;
using V3 = engine::Vector3;
using V2 = engine::Vector2;

// A sprite of 64 x 32 texels at (128, 64) of a 512 x 256 atlas, untrimmed and centred.
FacePartSpriteFrame Frame() {
    FacePartSpriteFrame f;
    f.bottomLeft = {0.25f, 0.25f};
    f.bottomRight = {0.375f, 0.25f};
    f.topLeft = {0.25f, 0.375f};
    f.topRight = {0.375f, 0.375f};
    f.boundsCenter = {0, 0};
    f.boundsExtents = {0.32f, 0.16f};
    f.untrimmedSize = f.largestTrimmedSize = f.trimmedSize = {64, 32};
    f.atlasWidth = 512;
    f.atlasHeight = 256;
    f.valid = true;
    return f;
}

TEST_F(FaceStampPaintTests, TheGridFollowsTheSpritesAreaWithinTheQuadBudgetBothSidesEven) {
    struct Case {
        float area, aspect;
        FaceStampPaint::GridSize grid;
    };
    const Case cases[] = {
        {128 * 128, 1, {20, 20}},                       // 471 quads, limited to 380: 19 x 19, raised to 20
        {40 * 40, 1, {14, 14}},                         // 46, raised to 200: 14 x 14
        {128 * 256, 2, {14, 26}},                       // 380 / 2: 13 wide, 26 high; 13 raised to 14
        {0, 1, {14, 14}},         {1e30f, 0, {20, 20}}, // a sprite with no height counts as square
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceStampPaint::GridFor(c.area, c.aspect, 380, 200), c.grid) << c.area << " " << c.aspect;
}

TEST_F(FaceStampPaintTests, TheNameDecidesTheKind) {
    struct Case {
        const char *name, *kind;
    };
    for (const Case& c : {Case{"Eyebrow_3", "Eyebrow"}, Case{"Eye_12", "Eye"}, Case{"Nose_11", "Nose"},
                          Case{"Mouth_1", "Mouth"}, Case{"Stamp4", "Untagged"}})
        EXPECT_EQ(FaceStampPaint::KindOfName(c.name), c.kind) << c.name;
}

TEST_F(FaceStampPaintTests, HolesTakeTheNearestValidVertexOfTheirRowOrColumn) {
    // 2 x 2 quads: the top row's left and middle and the centre are holes.
    const V3 bad = FaceStampPaint::kInvalidVertex;
    std::vector<V3> grid = {bad, bad, {2, 0, 0}, {0, 1, 0}, bad, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}};
    std::vector<V3> normals(9, V3(0, 0, -1));
    FaceStampPaint::FillHoles(grid, normals, 2, 2);
    EXPECT_EQ(grid[1], V3(2, 0, 0)); // right, one step
    EXPECT_EQ(grid[0], V3(0, 1, 0)); // right is two steps, down one: down wins
    EXPECT_EQ(grid[4], V3(2, 1, 0)); // right and left one step each: the first found stays
    // A vertex with nothing valid in its row and column stays a hole.
    std::vector<V3> lone = {bad, bad, bad, bad};
    std::vector<V3> loneNormals(4, V3(0));
    FaceStampPaint::FillHoles(lone, loneNormals, 1, 1);
    EXPECT_TRUE(FaceStampPaint::IsInvalid(lone[0]));
}

TEST_F(FaceStampPaintTests, AFlatGridMapsOntoTheSpritesRectangleAndMirrors) {
    // 2 x 2 quads over a flat 0.2 x 0.1 area, row 0 on top.
    std::vector<V3> grid;
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) grid.push_back({-0.1f + 0.1f * i, 0.05f - 0.05f * j, 0});
    std::vector<V2> uv, actual;
    const FacePartSpriteFrame f = Frame();
    FaceStampPaint::SurfaceCoordinates(grid, 2, 2, f, 0.2f, 0.1f, 0.02f, 0.04f, false, uv, actual);
    struct Case {
        int vertex;
        V2 expected;
    };
    const Case cases[] = {{4, {0.3125f, 0.3125f}}, {0, {0.25f, 0.375f}}, {2, {0.375f, 0.375f}},
                          {6, {0.25f, 0.25f}},     {8, {0.375f, 0.25f}}, {5, {0.375f, 0.3125f}}};
    for (const Case& c : cases) {
        EXPECT_NEAR(uv[c.vertex].x, c.expected.x, 1e-5f) << c.vertex;
        EXPECT_NEAR(uv[c.vertex].y, c.expected.y, 1e-5f) << c.vertex;
    }
    FaceStampPaint::SurfaceCoordinates(grid, 2, 2, f, 0.2f, 0.1f, 0.02f, 0.04f, true, uv, actual);
    EXPECT_NEAR(uv[0].x, 0.375f, 1e-5f); // the top-left vertex shows the sprite's right edge
    EXPECT_NEAR(uv[2].x, 0.25f, 1e-5f);
    EXPECT_NEAR(actual[0].x, -0.375f, 1e-5f); // stored mirrored
    // A surface longer than the sprite is clamped to the rectangle plus the texel margin.
    std::vector<V3> stretched = grid;
    for (auto& v : stretched) v.x *= 3;
    FaceStampPaint::SurfaceCoordinates(stretched, 2, 2, f, 0.2f, 0.1f, 0.02f, 0.04f, false, uv, actual);
    EXPECT_NEAR(uv[2].x, 0.375f + 0.02f, 1e-5f);
    EXPECT_GT(actual[2].x, 0.4f);
}

TEST_F(FaceStampPaintTests, APartAtRestProjectsItsGridOntoTheSurfaceBehindIt) {
    // The head: a box on layer 11 whose front face lies at z = 1.
    auto head = engine::GameObject::Create("Head");
    head->SetLayer(11);
    head->transform()->SetPosition({0, 0.4f, 1.5f});
    auto box = head->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 1});
    auto part = engine::GameObject::Create("Eye_1");
    part->transform()->SetPosition({0, 0.4f, 0.9f});
    part->AddComponent<engine::MeshFilter>();
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    auto paint = part->AddComponent<FaceStampPaint>();
    paint->SetSpriteFrame(Frame());
    paint->currentLayer = 11;
    paint->currentCollider = box;
    engine::Physics::SyncTransforms();
    paint->Setup();

    EXPECT_EQ(part->layer(), FaceStampPaint::kOnPartLayer);
    EXPECT_NEAR(part->transform()->position().z, 1.0f, 1e-4f);
    const int n = (paint->quadsWide + 1) * (paint->quadsHigh + 1);
    ASSERT_EQ(static_cast<int>(paint->vertices.size()), n);
    ASSERT_EQ(paint->mesh->vertices().size(), static_cast<std::size_t>(n));
    for (const auto& v : paint->vertices) ASSERT_FALSE(FaceStampPaint::IsInvalid(v));
    // 64 texels / 6000 per unit wide; the centre vertex shows the sprite's centre.
    EXPECT_NEAR(paint->decalScale, 64.0f / 6000.0f, 1e-6f);
    const int centre = paint->quadsWide / 2 + paint->quadsHigh / 2 * (paint->quadsWide + 1);
    EXPECT_NEAR(paint->uv[centre].x, 0.3125f, 1e-4f);
    EXPECT_NEAR(paint->uv[centre].y, 0.3125f, 1e-4f);
    EXPECT_NEAR(paint->uv[0].x, 0.25f, 1e-3f);
    EXPECT_NEAR(paint->uv[0].y, 0.375f, 1e-3f);

    // The sprite moves on a frame: the refresh follows it without rebuilding the grid.
    FacePartSpriteFrame next = Frame();
    for (V2* corner : {&next.bottomLeft, &next.bottomRight, &next.topLeft, &next.topRight}) corner->x += 0.5f;
    paint->SetSpriteFrame(next);
    ASSERT_TRUE(paint->UpdateUVCoordinates());
    EXPECT_NEAR(paint->uv[centre].x, 0.8125f, 1e-4f);
    EXPECT_NEAR(paint->uv[0].x, 0.75f, 1e-3f);

    // A still part on a still frame changes neither its mesh nor its material from frame to frame.
    paint->SetRenderQueue(3010);
    const auto meshVersion = paint->mesh->version();
    const auto materialVersion = part->GetComponent<engine::MeshRenderer>()->material()->version();
    Frames(3);
    paint->SetRenderQueue(3010);
    EXPECT_EQ(paint->mesh->version(), meshVersion);
    EXPECT_EQ(part->GetComponent<engine::MeshRenderer>()->material()->version(), materialVersion);
}

TEST_F(FaceStampPaintTests, APartWithNothingBehindItHangsLooseAsAFlatQuad) {
    auto part = engine::GameObject::Create("Mouth_3");
    part->AddComponent<engine::MeshFilter>();
    part->AddComponent<engine::MeshRenderer>();
    auto paint = part->AddComponent<FaceStampPaint>();
    paint->SetSpriteFrame(Frame());
    paint->currentLayer = 11;
    paint->flipX = true;
    paint->Setup();
    EXPECT_EQ(part->layer(), FaceStampPaint::kLooseLayer);
    ASSERT_EQ(paint->mesh->vertices().size(), 4u);
    EXPECT_EQ(paint->uv[0], Frame().topRight); // mirrored
    EXPECT_NEAR(paint->vertices[1].x, 64.0f / 6000.0f / 2.0f, 1e-6f);
}

} // namespace
} // namespace Dolbo
