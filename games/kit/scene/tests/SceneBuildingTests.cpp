// The scene-building pieces on real meshes and objects: a box mesh closed and facing out at every
// size, its shading, and drawn boxes sharing one material under their parent.
#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <string>

namespace GamesKit::SceneBuilding {
namespace {

using engine::Vector3;
using SceneBuildingBoxes = engine::testing::EngineFixture;

std::string Text(Vector3 v) { return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z); }

TEST(SceneBuildingBoxMesh, EachFaceLiesOnItsSideWindsOutwardAndIsShadedByItsFacing) {
    const engine::Color colour{0.5f, 0.8f, 0.4f, 0.6f};
    const Vector3 sizes[] = {{1, 1, 1}, {20, 2.4f, 3}, {0.6f, 0.85f, 0.6f}, {18, 0.1f, 7}};
    for (const Vector3& size : sizes) {
        SCOPED_TRACE(Text(size));
        auto mesh = BoxMesh(size, colour);
        ASSERT_EQ(mesh->vertexCount(), 24);
        ASSERT_EQ(mesh->normals().size(), 24u);
        const auto colours = mesh->colors();
        ASSERT_EQ(colours.size(), 24u);
        const auto triangles = mesh->triangles();
        ASSERT_EQ(triangles.size(), 36u);
        EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(mesh->bounds().size() - size), 0.0f, 1e-4f);

        // Every corner stands on the plane of its face, half the size out along the normal.
        const Vector3 half = size * 0.5f;
        for (int i = 0; i < 24; ++i) {
            const Vector3 n = mesh->normals()[i];
            EXPECT_NEAR(glm::dot(mesh->vertices()[i], n), glm::dot(half, glm::abs(n)), 1e-4f) << "vertex " << i;
            EXPECT_NEAR(colours[i].a, colour.a, 1e-2f) << "the alpha is kept";
        }
        // Each triangle winds the same way round its face's normal, and is not degenerate.
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const Vector3 a = mesh->vertices()[triangles[t]], b = mesh->vertices()[triangles[t + 1]],
                          c = mesh->vertices()[triangles[t + 2]];
            const Vector3 winding = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(winding, mesh->normals()[triangles[t]]), 0.0f) << "triangle " << t / 3;
        }
    }
    // The shade by facing, read off the green channel: the top lightest, the bottom darkest.
    auto mesh = BoxMesh({2, 2, 2}, {1, 1, 1, 1});
    std::map<std::string, float> shade;
    for (int i = 0; i < 24; ++i) shade[Text(mesh->normals()[i])] = mesh->colors()[i].g;
    EXPECT_GT(shade[Text({0, 1, 0})], shade[Text({0, 0, -1})]);
    EXPECT_GT(shade[Text({0, 0, -1})], shade[Text({1, 0, 0})]);
    EXPECT_FLOAT_EQ(shade[Text({1, 0, 0})], shade[Text({-1, 0, 0})]);
    EXPECT_GT(shade[Text({1, 0, 0})], shade[Text({0, 0, 1})]);
    EXPECT_GT(shade[Text({0, 0, 1})], shade[Text({0, -1, 0})]);
}

TEST_F(SceneBuildingBoxes, BoxesStandUnderTheirParentAndShareOneVertexColourMaterial) {
    auto room = Child(nullptr, "Room", {1, 2, 3});
    EXPECT_EQ(room->transform()->parent(), nullptr);
    EXPECT_EQ(room->transform()->localPosition(), Vector3(1, 2, 3));
    auto floor = Box(room, "Floor", {0, -4, 1}, {20, 2.4f, 3}, {0.6f, 0.4f, 0.3f, 1});
    auto shelf = Box(room, "Shelf", {0, 2, 4}, {3, 0.2f, 0.8f}, {0.7f, 0.5f, 0.3f, 1});
    EXPECT_EQ(room->transform()->Find("Floor"), floor->transform());
    EXPECT_EQ(floor->transform()->position(), Vector3(1, -2, 4));
    EXPECT_NEAR(
        glm::length(floor->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds().size() - Vector3(20, 2.4f, 3)),
        0.0f, 1e-4f);
    auto material = floor->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->shader()) << "the vertex-colour shader is found";
    EXPECT_EQ(shelf->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);
    EXPECT_EQ(VertexColourMaterial(), material);
}

} // namespace
} // namespace GamesKit::SceneBuilding
