// The creature mesh and its decorations: the fan's topology and its rim through the outline, the
// two meshes in turn, and a decoration's anchor weights, its ride on a deformed outline, its sway
// and its first step in front of the body.
#include "games/elements_lab/creature/BlobMesh.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Zintra {
namespace {

using CreatureMesh = engine::testing::EngineFixture;

std::vector<engine::Vector2> Circle(int n, float r) {
    std::vector<engine::Vector2> path;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        path.push_back({r * std::sin(a), r * std::cos(a)});
    }
    return path;
}

TEST_F(CreatureMesh, EightBonesWithTwoSubdivisionsMakeASeventeenVertexFanThroughEveryOutlinePoint) {
    BlobMesh mesh(24, 2);
    EXPECT_EQ(mesh.VertexCount, 49);
    mesh.UpdateBoneCount(8, 2);
    ASSERT_EQ(mesh.VertexCount, 17);
    const std::vector<int> t = BlobMesh::FanTriangles(17);
    ASSERT_EQ(t.size(), 51u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(t[size_t(i) * 3 + 0], 0);
        EXPECT_EQ(t[size_t(i) * 3 + 1], i + 1);
        EXPECT_EQ(t[size_t(i) * 3 + 2], i + 2);
    }
    EXPECT_EQ((std::vector<int>{t[45], t[46], t[47]}), (std::vector<int>{0, 16, 1})) << "closing the loop";
    EXPECT_EQ((std::vector<int>{t[48], t[49], t[50]}), (std::vector<int>{0, 0, 0})) << "one degenerate";

    const auto path = Circle(8, 2.0f);
    mesh.UpdateVertices(path);
    EXPECT_EQ(mesh.Vertices[0], engine::Vector3(0.0f));
    EXPECT_EQ(mesh.uvs[0], engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(mesh.normals[0], engine::Vector3(0.0f, 0.0f, -1.0f));
    for (int k = 1; k < 17; ++k) {
        const engine::Vector3 v = mesh.Vertices[size_t(k)];
        if (k % 2 == 1) {
            const engine::Vector2 p = path[size_t(k / 2)];
            EXPECT_NEAR(v.x, p.x, 1e-5f) << k;
            EXPECT_NEAR(v.y, p.y, 1e-5f) << k;
        }
        // The rim meets the texture's circle of radius 0.5 around its centre.
        EXPECT_NEAR(glm::length(mesh.uvs[size_t(k)] - engine::Vector2(0.5f)), 0.5f, 1e-5f) << k;
        EXPECT_NEAR(glm::length(mesh.normals[size_t(k)]), 1.0f, 1e-5f) << k;
    }

    // Alternate meshes, each with the frame's vertices and bounds.
    auto first = mesh.NextFrameMesh();
    auto second = mesh.NextFrameMesh();
    EXPECT_EQ(first, mesh.meshA);
    EXPECT_EQ(second, mesh.meshB);
    EXPECT_EQ(mesh.NextFrameMesh(), mesh.meshA);
    EXPECT_NEAR(first->bounds().size().y, 4.0f, 1e-4f);

    // One vertex: nothing moves.
    BlobMesh lone(0, 2);
    ASSERT_EQ(lone.VertexCount, 1);
    lone.UpdateVertices(path);
    EXPECT_EQ(lone.Vertices.size(), 1u);
    // More bones than it was made for: the arrays grow instead of overflowing.
    mesh.UpdateBoneCount(30, 2);
    EXPECT_EQ(mesh.Vertices.size(), 61u);
    mesh.UpdateVertices(Circle(30, 1.0f));
}

engine::Ref<BlobOutgrowth> Decoration(const engine::Vector3& at) {
    auto creature = engine::GameObject::Create("Creature");
    auto go = engine::GameObject::Create("Decoration");
    go->transform()->SetParent(creature->transform(), false);
    go->transform()->SetLocalPosition(at);
    auto d = go->AddComponent<BlobOutgrowth>();
    d->Instance.position = at;
    return d;
}

TEST_F(CreatureMesh, ADecorationRidesOnItsTwoNearestPointsAndTheCentre) {
    auto d = Decoration({1.0f, 0.0f, 0.0f});
    // Its nearest points (1, 0) and (0.7, 0.7), the others far.
    std::vector<engine::Vector2> path = {{0.0f, 3.0f}, {0.7f, 0.7f}, {1.0f, 0.0f}, {0.0f, -3.0f}, {-3.0f, 0.0f}};
    d->PreparePath(path);
    EXPECT_EQ(d->i1, 2);
    EXPECT_EQ(d->i2, 1);
    EXPECT_NEAR(d->p1, 0.5f, 1e-4f);
    EXPECT_NEAR(d->p2, 0.2838f, 1e-4f);
    EXPECT_NEAR(d->p3, 0.2162f, 1e-4f);
    EXPECT_NEAR(d->p1 + d->p2 + d->p3, 1.0f, 1e-6f);
    d->Scale = 2.0f;
    d->UpdateOnPath(path);
    EXPECT_NEAR(d->trans->localPosition().x, 0.6987f * 2.0f, 1e-3f);
    EXPECT_NEAR(d->trans->localPosition().y, 0.1987f * 2.0f, 1e-3f);
    // The outline deforms: the decoration follows its two points.
    path[2] = {2.0f, 0.0f};
    d->UpdateOnPath(path);
    EXPECT_NEAR(d->trans->localPosition().x, (2.0f * 0.5f + 0.7f * 0.28383f) * 2.0f, 1e-3f);
}

TEST_F(CreatureMesh, ASwayingDecorationClosesASixthOfItsGapPerFrameAndStepsInFront) {
    auto d = Decoration({0.0f, 1.0f, 0.0f});
    d->Sway = true;
    d->Instance.rotation = 60.0f;
    d->rot = 0.0f;
    d->UpdateRotation(1.0f / 60.0f);
    EXPECT_NEAR(d->rot, 10.0f, 1e-4f) << "Damping 10 at 60 frames per second";
    EXPECT_NEAR(d->trans->localPosition().z, 0.05f, 1e-6f) << "in front of the body";
    d->UpdateRotation(1.0f / 60.0f);
    EXPECT_NEAR(d->rot, 10.0f + 50.0f / 6.0f, 1e-3f);
    // The short way round across +-180.
    EXPECT_NEAR(BlobOutgrowth::LerpAngle(170.0f, -170.0f, 0.5f), 180.0f, 1e-4f);

    // Colour: the blend plus the tint by its alpha, opaque.
    d->Instance.color = {0.2f, 0.4f, 0.6f, 0.5f};
    d->ApplyBlobDescription(nullptr);
    d->UpdateTint({1.0f, 0.0f, 0.0f, 0.5f});
    const engine::Color shown = d->ShownColor();
    EXPECT_NEAR(shown.r, 0.7f, 1e-6f);
    EXPECT_NEAR(shown.g, 0.4f, 1e-6f);
    EXPECT_NEAR(shown.b, 0.6f, 1e-6f);
    EXPECT_EQ(shown.a, 1.0f);
}

} // namespace
} // namespace Zintra
