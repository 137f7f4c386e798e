// The blob shadow's disc: built when it wakes, rebuilt on request into the same mesh, a dark
// centre fading to a clear rim, every triangle facing up.
#include "games/kit/scene/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using GamesKit::BlobShadow;

// These checks wake a shadow component through AddComponent, then change its public fields and
// call RebuildGeometry, since the mesh is expected to follow the fields only on that call. The
// mesh handle taken at waking is kept for the whole test, so each rebuild has to refill that same
// object, which the MeshFilter also shares. Vertex 0 is the centre and the rest form the rim.
class BlobShadowTests : public engine::testing::EngineFixture {};

TEST_F(BlobShadowTests, TheDiscIsBuiltOnWakingAndRebuiltInPlaceWhenAsked) {
    auto shadow = engine::GameObject::Create("Shadow")->AddComponent<BlobShadow>();
    const auto mesh = shadow->mesh();
    ASSERT_TRUE(mesh) << "built when it wakes";
    EXPECT_TRUE(shadow->GetComponent<engine::MeshFilter>()->sharedMesh() == mesh);
    struct Case {
        int segments;
        engine::Vector2 halfSize;
        float darkness;
        int vertices;
    };
    // The middle row goes out of range on purpose: 2 segments are raised to 3, giving 3 + 1 = 4
    // vertices, and darkness 1.5 is capped at alpha 1.
    for (const Case c :
         {Case{16, {0.5f, 0.5f}, 0.45f, 17}, Case{2, {1.0f, 2.0f}, 1.5f, 4}, Case{40, {0.75f, 0.25f}, 0.3f, 41}}) {
        shadow->segments = c.segments;
        shadow->halfSize = c.halfSize;
        shadow->darkness = c.darkness;
        shadow->RebuildGeometry();
        ASSERT_TRUE(shadow->mesh() == mesh) << "the same mesh";
        ASSERT_EQ(mesh->vertexCount(), c.vertices) << "a ring of at least three";
        const auto& colors = mesh->colors();
        EXPECT_NEAR(colors[0].a, std::min(c.darkness, 1.0f), 1.0f / 255) << "the centre";
        for (size_t i = 1; i < colors.size(); ++i) EXPECT_FLOAT_EQ(colors[i].a, 0.0f) << "the rim";
        // Only a rim count divisible by four puts vertices on both axes: 17 and 41 pass, while the
        // three-sided rim falls short of the half size and is skipped. halfSize.y is measured
        // along z because the disc lies flat.
        if (c.vertices % 4 == 1) { // a rim through both axes' ends
            EXPECT_NEAR(mesh->bounds().extents.x, c.halfSize.x, 1e-4f);
            EXPECT_NEAR(mesh->bounds().extents.z, c.halfSize.y, 1e-4f);
        }
        const auto triangles = mesh->triangles();
        const auto& v = mesh->vertices();
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const auto n = glm::cross(v[triangles[t + 1]] - v[triangles[t]], v[triangles[t + 2]] - v[triangles[t]]);
            EXPECT_GT(n.y, 0.0f) << "faces up";
        }
    }
}

} // namespace
