// The shape catalogue's data as the art build writes it, and damaged copies of it: a good catalogue
// reads with its types, outlines, piece sets and scales; damaged data (not JSON, wrong kinds,
// numbers out of range or not finite, too many entries, an unknown type) is refused with a reason,
// never read half-way.
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

constexpr const char* kGoodCatalogue = R"({"blueprints": [
  {"shapeType": "Round", "extrusionMesh": "", "extusionShapeVerts": [[0.5, 0], [0, 0.5], [-0.5, 0], [0, -0.5]],
   "insideMakiMeshes": [{"meshes": [], "convertedVerts": [[[0.5, 0], [0, 0.5], [-0.5, 0]]]},
                        {"convertedVerts": [[[0, 0], [0.2, 0], [0, 0.2]], [[0.3, 0], [0.5, 0], [0.3, 0.2]]]}],
   "girthScale": 1.5, "centerOffset": [0.1, 0.2, 0.3], "cylinderGirthScale": 0.8, "coneGirthScale": 0.7},
  {"shapeType": "Star"}]})";

TEST(ShapeCatalogueReader, ReadsTheAuthoredEntries) {
    std::string error;
    auto hub = FoodExtrusionShapeInfoHub::Read(kGoodCatalogue, error, nullptr);
    ASSERT_TRUE(hub) << error;
    ASSERT_EQ(hub->blueprints.size(), 2u);
    const auto& round = *hub->blueprints[0];
    EXPECT_EQ(round.shapeType, FoodExtrusionFoodShapeType::Round);
    EXPECT_EQ(round.extusionShapeVerts.size(), 4u);
    ASSERT_EQ(round.insideMakiMeshes.size(), 2u);
    EXPECT_EQ(round.insideMakiMeshes[1].convertedVerts.size(), 2u);
    EXPECT_FLOAT_EQ(round.girthScale, 1.5f);
    EXPECT_FLOAT_EQ(round.centerOffset.z, 0.3f);
    EXPECT_FLOAT_EQ(round.cylinderGirthScale, 0.8f);
    EXPECT_FLOAT_EQ(round.coneGirthScale, 0.7f);
    // Unset values keep their defaults.
    EXPECT_FLOAT_EQ(hub->blueprints[1]->girthScale, 1.0f);
    EXPECT_EQ(hub->GetShape(FoodExtrusionFoodShapeType::Star), hub->blueprints[1].get());
    EXPECT_EQ(hub->GetShape(FoodExtrusionFoodShapeType::Heart), hub->blueprints[0].get());
}

TEST(ShapeCatalogueReader, RefusesDamagedData) {
    std::string many = R"({"blueprints": [)";
    for (int i = 0; i < 70; ++i) many += std::string(i ? "," : "") + R"({"shapeType": "Round"})";
    many += "]}";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"blueprints\": ["},
        {"no list", R"({"shapes": []})"},
        {"an entry not an object", R"({"blueprints": [3]})"},
        {"an unknown type", R"({"blueprints": [{"shapeType": "Moon"}]})"},
        {"a type not a name", R"({"blueprints": [{"shapeType": 4}]})"},
        {"an outline point of one number", R"({"blueprints": [{"shapeType": "Round", "extusionShapeVerts": [[1]]}]})"},
        {"an outline point far out", R"({"blueprints": [{"shapeType": "Round", "extusionShapeVerts": [[1e9, 0]]}]})"},
        {"a mesh not a name", R"({"blueprints": [{"shapeType": "Round", "extrusionMesh": 5}]})"},
        {"a negative girth scale", R"({"blueprints": [{"shapeType": "Round", "girthScale": -1}]})"},
        {"a huge girth scale", R"({"blueprints": [{"shapeType": "Round", "girthScale": 1e30}]})"},
        {"an offset of two numbers", R"({"blueprints": [{"shapeType": "Round", "centerOffset": [0, 0]}]})"},
        {"a piece set not an object", R"({"blueprints": [{"shapeType": "Round", "insideMakiMeshes": [1]}]})"},
        {"an empty piece set", R"({"blueprints": [{"shapeType": "Round", "insideMakiMeshes": [{}]}]})"},
        {"a piece outline damaged",
         R"({"blueprints": [{"shapeType": "Round", "insideMakiMeshes": [{"convertedVerts": [[["a", 0]]]}]}]})"},
        {"too many shapes", many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(FoodExtrusionShapeInfoHub::Read(c.text, error, nullptr));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace Maroki

namespace Maroki {
namespace {

// Texture coordinates of an authored outline: its box mapped onto the texture (the whole texture
// without a cross-section model), the third coordinate the way round the outline from its topmost
// point, in parts of the perimeter.
TEST(ShapeCatalogueOutline, MapsPointsIntoTheTextureBoxAndRunsRoundFromTheTop) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> points;
        std::vector<engine::Vector3> uvs;
    };
    const Case cases[] = {
        {"a wide box from its top-left corner",
         {{-1.0f, 0.5f}, {-1.0f, -0.5f}, {1.0f, -0.5f}, {1.0f, 0.5f}},
         {{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f / 6.0f}, {1.0f, 0.0f, 3.0f / 6.0f}, {1.0f, 1.0f, 4.0f / 6.0f}}},
        {"a triangle whose top is its last point",
         {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 2.0f}},
         {{0.0f, 0.0f, 2.2360680f / 5.2360680f}, {1.0f, 0.0f, 3.2360680f / 5.2360680f}, {1.0f, 1.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FoodExtrusionShapeInfo::FoodShapeMesh mesh(nullptr, c.points, true, nullptr, nullptr);
        const auto& uvs = mesh.GetExtrusionShapePointsUV();
        ASSERT_EQ(uvs.size(), c.uvs.size());
        for (size_t i = 0; i < uvs.size(); ++i) {
            EXPECT_NEAR(uvs[i].x, c.uvs[i].x, 1e-5f) << i;
            EXPECT_NEAR(uvs[i].y, c.uvs[i].y, 1e-5f) << i;
            EXPECT_NEAR(uvs[i].z, c.uvs[i].z, 1e-5f) << i;
        }
    }
}

} // namespace
} // namespace Maroki
