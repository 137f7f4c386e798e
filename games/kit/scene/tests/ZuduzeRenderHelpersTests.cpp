// The render queue setter on a real renderer and material, and the mesh helpers on a real mesh.
#include "games/kit/scene/MeshExtensions.h"
#include "games/kit/scene/SetRenderQuque.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace GamesKit::Zuduze {
namespace {

using ZuduzeRenderHelpers = engine::testing::EngineFixture;

// The queue tests build an inactive object with a renderer and a setter, activate it and run one
// frame so that Start applies the fields, then compare the renderer's own material with the shared
// one it came from. One table covers the default policy's arithmetic, the other the policy's
// switches. The mesh test needs no engine fixture: it scales a two-part mesh in place and then
// clones it, so the copy must carry the scaled positions.
TEST_F(ZuduzeRenderHelpers, TheQueueGoesToItsBaseOrTheGivenQueuePlusTheOffset) {
    struct Case {
        int materialQueue;
        int renderQueue;
        int offset;
        int expected;
    };
    // With RenderQueue 0 the base comes from the material: 2500 falls to 2450 and 5 is added,
    // giving 2455, while 2449 is one short of that base and falls to 2000. A negative offset may
    // cross below the base, as 1000 - 1 = 999 shows. The last row gives 3100, so the material's
    // 2500 plays no part.
    const Case cases[] = {{2500, 0, 5, 2455}, {999, 0, 5, 5},     {3000, 0, 1, 3001},   {4500, 0, 0, 4000},
                          {2449, 0, 2, 2002}, {1500, 0, -1, 999}, {2500, 3100, 2, 3102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.materialQueue) + " with " + std::to_string(c.renderQueue));
        auto go = engine::GameObject::Create("Model");
        // The object stays inactive until the setter's fields are filled in; otherwise Start could
        // run with the defaults.
        go->SetActive(false);
        auto shared = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        shared->SetRenderQueue(c.materialQueue);
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        auto setter = go->AddComponent<SetRenderQuque>();
        setter->RenderQueue = c.renderQueue;
        setter->Offset = c.offset;
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(renderer->material()->renderQueue(), c.expected);
        EXPECT_EQ(shared->renderQueue(), c.materialQueue) << "the shared material is left alone";
    }
}

// Each row starts from queue 2500 and a depth push of 0.5, so a value left untouched can be told
// from one that was written.
TEST_F(ZuduzeRenderHelpers, APolicyTakesZeroAsAQueueAndSetsTheDepthPush) {
    struct Case {
        bool zeroFromMaterial;
        bool setPushZ;
        int renderQueue;
        int expectedQueue;
        float expectedPushZ;
    };
    // The first two rows differ only in how 0 is read: as queue 0, or as the base 2450 below 2500.
    // The third leaves setPushZ off, so the material keeps 0.5 although the policy's pushZ is
    // -0.1.
    const Case cases[] = {{false, true, 0, 0, -0.1f}, {true, true, 0, 2450, -0.1f}, {false, false, 3005, 3005, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.renderQueue) + (c.zeroFromMaterial ? " from the material" : " as given"));
        auto go = engine::GameObject::Create("Model");
        go->SetActive(false);
        auto shared = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        shared->SetRenderQueue(2500);
        shared->SetFloat("_PushZ", 0.5f);
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        auto setter = go->AddComponent<SetRenderQuque>();
        setter->RenderQueue = c.renderQueue;
        setter->policy.zeroQueueFromMaterial = c.zeroFromMaterial;
        setter->policy.setPushZ = c.setPushZ;
        setter->policy.pushZ = -0.1f;
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(renderer->material()->renderQueue(), c.expectedQueue);
        EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_PushZ"), c.expectedPushZ);
        EXPECT_FLOAT_EQ(shared->GetFloat("_PushZ"), 0.5f) << "the shared material is left alone";
    }
}

TEST(ZuduzeMeshExtensions, ScaleAndACloneThatKeepsEachSubMesh) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 2}});
    mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({1, 3, 2}, 1);
    // Scaling works per axis on the stored vertices: (1, 1, 2) times (2, 3, 4) gives (2, 3, 8),
    // which is also the upper corner expected of the clone's bounds.
    MeshExtensions::Scale(*mesh, {2, 3, 4});
    EXPECT_EQ(mesh->vertices()[3], engine::Vector3(2, 3, 8));
    auto copy = MeshExtensions::Clone(*mesh);
    EXPECT_EQ(copy->vertices(), mesh->vertices());
    EXPECT_EQ(copy->uv(), mesh->uv());
    ASSERT_EQ(copy->subMeshCount(), 2);
    EXPECT_EQ(copy->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(copy->GetTriangles(1), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(copy->bounds().max(), engine::Vector3(2, 3, 8));
}

} // namespace
} // namespace GamesKit::Zuduze
