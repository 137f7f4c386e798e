// The food templates: the five built from the game's own content with their meshes and fields
// (a picked-up mesh for all but the fish, the fish a water food), and a template's fields read
// from JSON, a bad field keeping its default with its problem named.
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/ecosystem/FoodTemplates.h"

#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <functional>

#include <gtest/gtest.h>

namespace Feldra::Runtime::Nature {
namespace {

// Runs FoodTemplates::LoadAll on the content bundle and FoodGameObject::ReadSettings on short JSON
// strings. The first test checks the finished objects, where list position, FoodCategory value and
// kKinds name have to agree. The second walks a table of inputs and, for each row, judges both the
// resulting fields and the list of reported problems. It has a plain engine fixture because its
// JSON is inline.
class FoodTemplatesFromContent : public Feldra::testing::FeldraBundleFixture {};
class FoodTemplateFields : public engine::testing::EngineFixture {};

TEST_F(FoodTemplatesFromContent, EveryKindIsBuiltWithItsMeshesOnTheFoodLayerAndShader) {
    auto holder = engine::GameObject::Create("Templates");
    const auto templates = FoodTemplates::LoadAll(holder->transform());
    // An ASSERT, so a wrong count ends the test before the loop uses the index as a category and
    // as a position in kKinds.
    ASSERT_EQ(templates.size(), 5u);
    for (size_t i = 0; i < templates.size(); ++i) {
        const auto& food = templates[i];
        SCOPED_TRACE(FoodTemplates::kKinds[i]);
        EXPECT_EQ(food->FoodCategory, static_cast<FoodCategory>(i)) << "one per kind, in the kinds' order";
        EXPECT_EQ(food->gameObject()->name(), FoodTemplates::kKinds[i]);
        EXPECT_FALSE(food->gameObject()->activeSelf()) << "a template waits inactive";
        EXPECT_EQ(food->transform()->parent().get(), holder->transform().get());
        EXPECT_EQ(food->gameObject()->layer(), kFoodLayer);
        auto mesh = food->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(mesh);
        EXPECT_GT(mesh->vertexCount(), 20);
        const bool fish = food->FoodCategory == FoodCategory::Fish;
        EXPECT_EQ(food->WaterFood, fish);
        EXPECT_EQ(static_cast<bool>(food->DropedMesh), !fish) << "a picked-up look for all but the fish";
        if (fish) {
            EXPECT_GT(food->MinWaterDepth, 0.0f);
        }
        EXPECT_GT(food->Radius, 0.1f);
        // Compared without tolerance, so the collider has to come from this same float product: a
        // Radius of 0.3 needs a collider of 0.45.
        EXPECT_EQ(food->GetComponent<engine::SphereCollider>()->radius(), food->Radius * 1.5f);
        auto material = food->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        ASSERT_TRUE(material && material->shader());
        EXPECT_EQ(material->shader()->name(), kFoodShader);
        EXPECT_TRUE(material->HasProperty("_Incandescent"));
        EXPECT_TRUE(material->HasProperty("_SwimingTime"));
    }
    // Loading has to be silent too: a single warning tagged [Food] fails the test even when the
    // fields above are right.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Food]"), 0);
}

TEST_F(FoodTemplateFields, EachFieldIsReadOrKeepsItsDefaultWithItsProblem) {
    // One bad field must not stop the others from being read: the row with MinWaterDepth -1 still
    // expects WaterFood to be true, with the depth at 0 and one problem that names MinWaterDepth.
    const struct {
        const char* json;
        const char* problem; // empty: none
        std::function<bool(const FoodGameObject&)> holds;
    } cases[] = {
        {R"({"FoodCategory": "Acorn", "Radius": 0.4})", "",
         [](const FoodGameObject& f) { return f.FoodCategory == FoodCategory::Acorn && f.Radius == 0.4f; }},
        {R"({"FoodCategory": "Pebble"})", "FoodCategory",
         [](const FoodGameObject& f) { return f.FoodCategory == FoodCategory::Mushroom; }},
        {R"({"Radius": 0})", "Radius", [](const FoodGameObject& f) { return f.Radius == 0.3f; }},
        {R"({"Radius": 1e30})", "Radius", [](const FoodGameObject& f) { return f.Radius == 0.3f; }},
        {R"({"MinWaterDepth": -1, "WaterFood": true})", "MinWaterDepth",
         [](const FoodGameObject& f) { return f.WaterFood && f.MinWaterDepth == 0; }},
        {R"({"speed": "fast"})", "speed", [](const FoodGameObject& f) { return f.speed == 0.05f; }},
        {R"({"color": [1, 0.5, 0]})", "", [](const FoodGameObject& f) { return f.color.g == 0.5f && f.color.a == 1; }},
        {R"({"color": [2, 0, 0]})", "color", [](const FoodGameObject& f) { return f.color.r == 1; }},
        {R"({"DropedOnSide": "yes"})", "DropedOnSide", [](const FoodGameObject& f) { return !f.DropedOnSide; }},
        {R"([1, 2])", "not an object", [](const FoodGameObject& f) { return f.Radius == 0.3f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new component per row, so a default such as Radius 0.3 is not a leftover from the row
        // before.
        auto food = engine::GameObject::Create("Food")->AddComponent<FoodGameObject>();
        std::vector<std::string> problems;
        food->ReadSettings(nlohmann::json::parse(c.json), problems);
        EXPECT_TRUE(c.holds(*food));
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty());
        } else {
            // Exactly one problem per bad row. The ASSERT also guards problems[0] below, and a
            // failure here leaves the whole test, so later rows do not run.
            ASSERT_EQ(problems.size(), 1u);
            // Matches a part of the message, so its wording may change as long as the field's name
            // stays in it.
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
