// The roll mat's small parts on real scene objects and meshes: stored poses map points as rigid
// motions, a sheet kind prepares its mesh and material once and shares its arrays, a sheet object
// grows in, stacks and goes away along its kind's curves, and the mat's corners, corner test and
// planes taken into a transform's space.
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/rolling/RollingUtils.h"
#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;

class RollDataTest : public engine::testing::EngineFixture {
protected:
    // A sheet kind whose mesh has vertices at the given x (z 0), normals up, and no colours.
    std::shared_ptr<RollLayerBlueprint> Kind(const std::vector<float>& xs) {
        auto kind = std::make_shared<RollLayerBlueprint>();
        auto mesh = engine::MakeRef<engine::Mesh>();
        std::vector<Vector3> v, n;
        for (float x : xs) {
            v.push_back({x, 0.0f, 0.0f});
            n.push_back({0.0f, 1.0f, 0.0f});
        }
        mesh->SetVertices(v);
        mesh->SetNormals(n);
        kind->origMesh = mesh;
        kind->layerHeight = 0.01f;
        // Grows from nothing to full over 0.5 s; shrinks from full to nothing over 0.2 s.
        for (auto* c : {&kind->spawnAnimation.x, &kind->spawnAnimation.y, &kind->spawnAnimation.z})
            *c = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
        for (auto* c : {&kind->deSpawnAnimation.x, &kind->deSpawnAnimation.y, &kind->deSpawnAnimation.z})
            *c = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 0.0f);
        return kind;
    }
    engine::Ref<RollLayerObject> Sheet() {
        auto go = engine::GameObject::Create("Sheet");
        auto sheet = go->AddComponent<RollLayerObject>();
        sheet->layerFilter = go->AddComponent<engine::MeshFilter>();
        sheet->layerRenderer = go->AddComponent<engine::MeshRenderer>();
        return sheet;
    }
};

TEST_F(RollDataTest, AStoredPoseMapsPointsByPositionAndRotationOnly) {
    const engine::Quaternion rot = engine::Quat::AngleAxis(90.0f, engine::Vec3::up);
    const TransformState state({1.0f, 2.0f, 3.0f}, rot, {2.0f, 2.0f, 2.0f});
    const Vector3 mapped = state.TransformPoint({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::distance(mapped, Vector3(1.0f, 2.0f, 3.0f) + rot * Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(state.InverseTransformPoint(mapped), Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(TransformState(Vector3(1.0f), rot).localScale, Vector3(1.0f));

    auto go = engine::GameObject::Create("Posed");
    go->transform()->SetPositionAndRotation({4.0f, 5.0f, 6.0f}, rot);
    go->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
    const TransformState taken(*go->transform());
    EXPECT_NEAR(glm::distance(taken.position, Vector3(4.0f, 5.0f, 6.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(taken.localScale, Vector3(3.0f, 1.0f, 1.0f));
}

TEST_F(RollDataTest, ASheetKindPreparesItsMeshOnceAndSharesItsArrays) {
    auto kind = Kind({-0.46f, -0.45f, 0.0f, 0.45f, 0.46f});
    const engine::Color32 authored(200, 180, 40, 255);
    kind->origMesh->SetColors32(std::vector<engine::Color32>(5, authored));
    auto mesh = kind->GetMesh();
    ASSERT_TRUE(mesh);
    ASSERT_NE(mesh, kind->origMesh) << "the mat works on its own copy";
    EXPECT_EQ(mesh, kind->GetMesh()) << "one copy, made once";
    EXPECT_EQ(mesh->vertices(), kind->origMesh->vertices());
    EXPECT_TRUE(kind->storedOriginalNormals());
    // The shared authored mesh keeps its colours.
    ASSERT_EQ(kind->origMesh->colors32().size(), 5u);
    for (const auto& c : kind->origMesh->colors32()) EXPECT_EQ(c, authored);
    // Every vertex transparent black, the missing colour list made.
    ASSERT_EQ(mesh->colors32().size(), 5u);
    for (const auto& c : mesh->colors32()) EXPECT_EQ(c, engine::Color32(0, 0, 0, 0));
    // The edge mark: beyond 0.45 from the middle, not at 0.45 itself.
    const float expectW[] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_EQ(kind->GetMeshTangents().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(kind->GetMeshTangents()[i].w, expectW[i]) << i;
        EXPECT_EQ(Vector3(kind->GetMeshTangents()[i]), Vector3(0.0f, 1.0f, 0.0f));
    }
    // Prepared once: colours written later stay.
    mesh->SetColors32(std::vector<engine::Color32>(5, engine::Color32(9, 9, 9, 9)));
    kind->GetMesh();
    EXPECT_EQ(mesh->colors32()[0], engine::Color32(9, 9, 9, 9));

    // Two sheets of the kind share one set of arrays and buffers of the mesh's length.
    const MeshValues a = kind->GetMeshValues(), b = kind->GetMeshValues();
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(a.verteciesBuffer, b.verteciesBuffer);
    EXPECT_TRUE(a.IsWhole());
    EXPECT_EQ(a.verteciesBuffer->size(), 5u);
    // A kind without a mesh gives empty arrays, not missing ones.
    RollLayerBlueprint bare;
    EXPECT_TRUE(bare.GetMeshValues().IsWhole());
    EXPECT_FALSE(bare.GetMesh());
}

TEST_F(RollDataTest, TheMatsMaterialIsOneCopyAndTheAuthoredOneIsLeftAlone) {
    auto kind = Kind({0.0f});
    kind->layerMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    const int authoredQueue = kind->layerMaterial->renderQueue();
    auto first = kind->GetMaterial();
    auto second = kind->GetMaterial();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, kind->layerMaterial);
    EXPECT_TRUE(first->IsKeywordEnabled("SHEET_ON"));
    EXPECT_EQ(first->renderQueue(), 1997);
    EXPECT_FALSE(kind->layerMaterial->IsKeywordEnabled("SHEET_ON"));
    EXPECT_EQ(kind->layerMaterial->renderQueue(), authoredQueue);
    EXPECT_FALSE(RollLayerBlueprint().GetMaterial());
}

TEST_F(RollDataTest, ASheetGrowsInStacksAndGoesAwayAlongItsKindsCurves) {
    auto kind = Kind({0.0f, 0.1f});
    auto sheet = Sheet();
    sheet->Activate(kind, {1.0f, 0.0f, 0.0f}, engine::Quat::identity, true);
    EXPECT_EQ(sheet->status(), RollLayerObject::RollLayerStatus::Spawning);
    EXPECT_EQ(sheet->layerFilter->sharedMesh(), kind->GetMesh()) << "the kind's prepared copy";
    EXPECT_EQ(sheet->transform()->localScale(), Vector3(0.0f));
    sheet->ActiveTick(0.25f);
    EXPECT_NEAR(sheet->transform()->localScale().y, 0.5f, 1e-5f);
    sheet->ActiveTick(0.3f);
    EXPECT_EQ(sheet->status(), RollLayerObject::RollLayerStatus::Active);
    EXPECT_NEAR(sheet->transform()->localScale().y, 1.0f, 1e-5f);

    // Two more sheets of the kind: three high, grown toward at ten units a second.
    sheet->AddAnotherLayer(true);
    sheet->AddAnotherLayer(true);
    EXPECT_EQ(sheet->numberOfLayers(), 3);
    sheet->ActiveTick(0.1f);
    EXPECT_NEAR(sheet->transform()->localScale().y, 2.0f, 1e-4f);
    sheet->ActiveTick(0.1f);
    EXPECT_NEAR(sheet->transform()->localScale().y, 3.0f, 1e-5f);
    EXPECT_NEAR(sheet->GetLayerHeight(), 3.0f * kind->layerHeight, 1e-6f);
    sheet->RemoveLayer(false);
    EXPECT_NEAR(sheet->transform()->localScale().y, 2.0f, 1e-6f);

    sheet->DeSpawn();
    EXPECT_EQ(sheet->status(), RollLayerObject::RollLayerStatus::DeSpawning);
    sheet->DeSpawnTick(0.1f);
    EXPECT_NEAR(sheet->transform()->localScale().x, 0.5f, 1e-5f);
    EXPECT_FALSE(sheet->IsReadyForDeactivation());
    sheet->DeSpawnTick(0.2f);
    EXPECT_TRUE(sheet->IsReadyForDeactivation());
    sheet->Deactivate();
    EXPECT_EQ(sheet->status(), RollLayerObject::RollLayerStatus::Deactive);
    EXPECT_FALSE(sheet->gameObject()->activeSelf());
    EXPECT_FALSE(sheet->layerFilter->sharedMesh());
    EXPECT_EQ(sheet->GetLayerHeight(), 0.0f);
}

TEST_F(RollDataTest, TheMatsCornersCornerTestAndLocalPlanes) {
    auto go = engine::GameObject::Create("RollRoot");
    auto root = go->transform();
    root->SetPositionAndRotation({1.0f, 2.0f, 3.0f}, engine::Quat::AngleAxis(-90.0f, engine::Vec3::right));
    const engine::Bounds box({1.0f, 2.0f, 3.0f}, {1.0f, 0.6f, 0.0f});
    const auto corners = RollingUtils::GetRollerCorners(box, *root);
    // (min x, max y), (min x, min y), (max x, min y), (max x, max y): the world's y is the root's z.
    const Vector3 expected[] = {{-0.5f, 0.0f, 0.3f}, {-0.5f, 0.0f, -0.3f}, {0.5f, 0.0f, -0.3f}, {0.5f, 0.0f, 0.3f}};
    ASSERT_EQ(corners.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(corners[i], expected[i]), 0.0f, 1e-5f) << i;

    struct CornerCase {
        Vector3 at;
        bool corner;
    };
    for (const auto& c : {CornerCase{{-0.5f, 0.0f, 0.05f}, false}, CornerCase{{-0.5f, 0.0f, 0.15f}, true},
                          CornerCase{{0.0f, 0.0f, 0.0f}, false}, CornerCase{{0.45f, 0.0f, -0.25f}, true}})
        EXPECT_EQ(RollingUtils::IsCorner(c.at, corners), c.corner) << c.at.x << "," << c.at.z;
    // Exactly the corner distance away is no longer at the corner.
    EXPECT_FALSE(RollingUtils::IsCorner({0.2f, 0.0f, 0.0f}, {Vector3(0.0f)}));
    EXPECT_TRUE(RollingUtils::IsCorner({0.19f, 0.0f, 0.0f}, {Vector3(0.0f)}));
    EXPECT_FALSE(RollingUtils::IsCorner(Vector3(0.0f), {}));
    EXPECT_TRUE(RollingUtils::IsWithinRoll({0.0f, 0.0f, 0.0f}, corners));
    EXPECT_FALSE(RollingUtils::IsWithinRoll({0.6f, 0.0f, 0.0f}, corners));

    // The plane y = 0.3, normal up, in an unmoved transform's space: normal turned, distance kept.
    auto plain = engine::GameObject::Create("Plain")->transform();
    const engine::Vector4 local = RollingUtils::ConstructLocalPlane(engine::Vec3::up, {0.0f, 0.3f, 0.0f}, *plain);
    EXPECT_NEAR(glm::distance(local, engine::Vector4(0.0f, -1.0f, 0.0f, -0.3f)), 0.0f, 1e-6f);
    // In the root's space the world's up is the root's z, and the plane passes the root's origin.
    const engine::Vector4 rooted = RollingUtils::ConstructLocalPlane(engine::Vec3::up, root->position(), *root);
    EXPECT_NEAR(glm::distance(rooted, engine::Vector4(0.0f, 0.0f, -1.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(RollDataTest, TheRollGeometryRulesGiveZeroForDegenerateVectors) {
    EXPECT_EQ(RollingUtils::Normalized(Vector3(1e-6f, 0.0f, 0.0f)), Vector3(0.0f));
    const engine::Plane none = RollingUtils::MakePlane(Vector3(0.0f), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(none.normal, Vector3(0.0f));
    EXPECT_EQ(none.distance, 0.0f);
    EXPECT_EQ(RollingUtils::Angle(Vector3(0.0f), engine::Vec3::up), 0.0f);
    EXPECT_NEAR(RollingUtils::Angle(engine::Vec3::right, engine::Vec3::up), 90.0f, 1e-4f);
    EXPECT_EQ(RollingUtils::Project(engine::Vec3::up, Vector3(0.0f)), Vector3(0.0f));
    // Points on the plane count with those behind it.
    const engine::Plane ground = RollingUtils::MakePlane(engine::Vec3::up, Vector3(0.0f));
    EXPECT_TRUE(RollingUtils::SameSide(ground, Vector3(0.0f), {0.0f, -1.0f, 0.0f}));
    EXPECT_FALSE(RollingUtils::SameSide(ground, Vector3(0.0f), {0.0f, 1.0f, 0.0f}));
}

} // namespace
} // namespace Maroki
