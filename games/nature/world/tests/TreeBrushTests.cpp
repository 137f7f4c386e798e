// Tree brushes and undergrowth kinds as read from their JSON: a table of bad assets, each read as
// far as it is sound with its problems said, and the game's own assets as the content build packs
// them, whose models, meshes and perches must fit together.
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/SubFoilageObject.h"
#include "games/nature/world/TreeBrush.h"
#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/core/GameObject.h"

#include "engine/testing/EngineFixture.h"
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Feldra::Runtime::Nature;

// A model with nothing wrong in it, so a case built on it counts just the problem that the case
// adds. Its second perch leaves out the rotation, which is allowed: the sound case expects no
// problems.
constexpr const char* kGoodTree =
    R"({"Radius": 1.5, "StemRadius": 0.3, "StemLength": 1.2,
        "BirdPlacements": [{"position": [0, 3, 0], "rotation": [0, 90, 0]}, {"position": [1, 2, 0]}]})";

std::string Brush(const std::string& fields) { return "{" + fields + "}"; }

TEST(TreeBrushReading, ABadBrushIsReadAsFarAsItIsSound) {
    // Each number here differs from its fallback (0.8, 1.3 and 5 against 0.9, 1.1 and 4), so the
    // sound case shows that the fields are really read.
    const std::string good = std::string(R"("BrushId": 2, "BrushRadius": 5, "TreesMinMaxGrowth": 0.8, )") +
                             R"("TreesMaxMaxGrowth": 1.3, "Trees": [)" + kGoodTree + "]";
    // Text that is no JSON object gives no brush at all, while a bad field costs just that field
    // and one problem. Two faults add up: the negative radius drops the only model, which is one
    // problem, and the empty list it leaves is the second. An upside-down growth range loses both
    // ends, so 2 and 1 become 0.9 and 1.1 and are not swapped. A kind of 7 turns into None but
    // keeps its model.
    struct Case {
        const char* name;
        std::string text;
        bool read;
        int models;
        Feldra::TreeCategory id;
        float minGrowth, maxGrowth, radius;
        int problems;
    } cases[] = {
        {"sound", Brush(good), true, 1, Feldra::TreeCategory::Spruce, 0.8f, 1.3f, 5, 0},
        {"not JSON", "{\"BrushId\": ", false, 0, Feldra::TreeCategory::None, 0, 0, 0, 1},
        {"not an object", "[1, 2]", false, 0, Feldra::TreeCategory::None, 0, 0, 0, 1},
        {"no models", Brush(R"("BrushId": 1, "Trees": [])"), true, 0, Feldra::TreeCategory::Birch, 0.9f, 1.1f, 4, 1},
        {"models missing", Brush(R"("BrushId": 1)"), true, 0, Feldra::TreeCategory::Birch, 0.9f, 1.1f, 4, 2},
        {"an unknown kind", Brush(R"("BrushId": 7, "Trees": [)" + std::string(kGoodTree) + "]"), true, 1,
         Feldra::TreeCategory::None, 0.9f, 1.1f, 4, 1},
        {"a model without a radius",
         Brush(R"("BrushId": 0, "Trees": [{"StemRadius": 1}, )" + std::string(kGoodTree) + "]"), true, 1,
         Feldra::TreeCategory::Pine, 0.9f, 1.1f, 4, 1},
        {"a negative radius", Brush(R"("BrushId": 0, "Trees": [{"Radius": -2}])"), true, 0, Feldra::TreeCategory::Pine,
         0.9f, 1.1f, 4, 2},
        {"the growth range upside down",
         Brush(R"("BrushId": 4, "TreesMinMaxGrowth": 2, "TreesMaxMaxGrowth": 1, "Trees": [)" + std::string(kGoodTree) +
               "]"),
         true, 1, Feldra::TreeCategory::Oak, 0.9f, 1.1f, 4, 1},
        {"a brush radius of text",
         Brush(R"("BrushId": 3, "BrushRadius": "big", "Trees": [)" + std::string(kGoodTree) + "]"), true, 1,
         Feldra::TreeCategory::Alder, 0.9f, 1.1f, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so no problem is carried into the next count.
        std::vector<std::string> problems;
        auto brush = TreeBrush::ReadText(c.text, false, problems);
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems) << (problems.empty() ? "" : problems.front());
        ASSERT_EQ(brush != nullptr, c.read);
        // Reached with a null brush just where the table expects one; the remaining columns of
        // such a row are fillers and must not be compared.
        if (!brush) continue;
        EXPECT_EQ(static_cast<int>(brush->Trees.size()), c.models);
        EXPECT_EQ(static_cast<int>(brush->BrushId), static_cast<int>(c.id));
        EXPECT_FLOAT_EQ(brush->TreesMinMaxGrowth, c.minGrowth);
        EXPECT_FLOAT_EQ(brush->TreesMaxMaxGrowth, c.maxGrowth);
        EXPECT_FLOAT_EQ(brush->BrushRadius, c.radius);
    }
}

// The five models hold one fault each way a stem or a perch can go wrong here, and all five must
// survive: a bad stem or perch is replaced or left out without dropping its model, unlike a bad
// Radius.
TEST(TreeBrushReading, AModelKeepsItsStemAndPerches) {
    std::vector<std::string> problems;
    auto brush = TreeBrush::ReadText(
        Brush(std::string(R"("BrushId": 0, "Trees": [)") + kGoodTree +
              R"(, {"Radius": 1, "StemRadius": 4, "BirdPlacements": [{"position": "up"}]},)"
              R"( {"Radius": 1, "StemLength": 1e40, "BirdPlacements": [{"position": [0, 1e39, 0]}]},)"
              R"( {"Radius": 0.5}, {"Radius": 1e-45}])"),
        false, problems);
    ASSERT_NE(brush, nullptr);
    // Fatal, because the checks below index the list up to 4.
    ASSERT_EQ(brush->Trees.size(), 5u);
    const NatureObject& first = *brush->Trees[0];
    EXPECT_FLOAT_EQ(first.Radius, 1.5f);
    EXPECT_FLOAT_EQ(first.StemRadius, 0.3f);
    EXPECT_FLOAT_EQ(first.StemLength, 1.2f);
    ASSERT_EQ(first.BirdPlacements.size(), 2u);
    EXPECT_FLOAT_EQ(first.BirdPlacements[0].position.y, 3.0f);
    // Without the rotation the forward axis would keep x at 0. A quarter turn carries it onto the
    // x axis, so the 90 was read as degrees; the absolute value accepts either sense of turning.
    const engine::Vector3 turned = first.BirdPlacements[0].rotation * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(std::fabs(turned.x), 1.0f, 1e-5f) << "a quarter turn about y";
    const NatureObject& second = *brush->Trees[1];
    EXPECT_FLOAT_EQ(second.StemRadius, 0.2f) << "a stem wider than its crown falls back to a fifth of it";
    EXPECT_TRUE(second.BirdPlacements.empty());
    // 1e40 and 1e39 are ordinary doubles, so the JSON itself parses, but both lie above the
    // largest float, about 3.4e38. They have to be refused before they are narrowed, or an
    // infinity would end up in the model.
    const NatureObject& third = *brush->Trees[2];
    EXPECT_FLOAT_EQ(third.StemLength, 0.0f) << "a length no float holds is not taken";
    EXPECT_TRUE(third.BirdPlacements.empty()) << "nor a perch past a float";
    EXPECT_FLOAT_EQ(brush->Trees[3]->StemRadius, 0.1f) << "a crown narrower than the default stem";
    // 1e-45 becomes the smallest positive float, about 1.4e-45, and a fifth of it rounds to zero.
    // The stem must stay above zero and no wider than the crown, which leaves just the crown's own
    // radius as an answer.
    EXPECT_GT(brush->Trees[4]->StemRadius, 0.0f) << "a crown too small for a fifth";
    EXPECT_LE(brush->Trees[4]->StemRadius, brush->Trees[4]->Radius);
    // The four are the second model's stem and perch and the third's length and perch. The last
    // two models give no stem of their own, so narrowing the default to fit their crowns is not
    // reported.
    EXPECT_EQ(problems.size(), 4u);
}

// A bad field falls back to its own default (radius 0.5, flags false, depth 0 to 100) and its
// neighbours are still read: the text in Solid does not cost the same kind its WaterFoilage. A
// depth range is taken or refused as a pair, so [3, 1] gives 0 to 100.
TEST(UndergrowthReading, AKindKeepsItsSoundFields) {
    struct Case {
        const char* name;
        const char* text;
        float radius;
        bool solid, water;
        engine::Vector2 depth;
        int problems;
    } cases[] = {
        {"sound", R"({"Radius": 0.8, "Solid": true, "WaterDepth": [0.5, 2]})", 0.8f, true, false, {0.5f, 2}, 0},
        {"a flag of text", R"({"Solid": "yes", "WaterFoilage": true})", 0.5f, false, true, {0, 100}, 1},
        {"a range upside down", R"({"WaterDepth": [3, 1]})", 0.5f, false, false, {0, 100}, 1},
        {"a radius of zero", R"({"Radius": 0})", 0.5f, false, false, {0, 100}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        // Read takes JSON that is already parsed, so unlike the brush cases the rows hold
        // well-formed text and test the fields alone.
        auto kind = SubFoilageObject::Read(nlohmann::json::parse(c.text), false, problems);
        ASSERT_NE(kind, nullptr);
        EXPECT_FLOAT_EQ(kind->Radius, c.radius);
        EXPECT_EQ(kind->Solid, c.solid);
        EXPECT_EQ(kind->WaterFoilage, c.water);
        EXPECT_EQ(kind->WaterDepth, c.depth);
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems);
    }
    std::vector<std::string> problems;
    // A value that is not an object has no fields to fall back from, so it gives null and not a
    // kind made of defaults.
    EXPECT_EQ(SubFoilageObject::Read(nlohmann::json::array(), false, problems), nullptr);
}

// Loads the game's real bundle for each test and holds the request while the test runs. The tests
// can then call LoadAll directly, without waiting for anything themselves.
class GameVegetationContent : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        // The load is asynchronous and needs frames to get on, so SetUp runs them until the
        // request stops waiting. A load that never ends fails here and not later as a missing
        // asset.
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
    }
    void TearDown() override {
        // The request is let go while the engine is still up, before the base fixture takes it
        // down.
        bundle.reset();
        EngineFixture::TearDown();
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(GameVegetationContent, EachTreeKindHasItsBrushModelsAndPerchesOnItsCrown) {
    const auto brushes = TreeBrush::LoadAll();
    // Fatal, since the loop indexes the list by kind up to 4.
    ASSERT_EQ(brushes.size(), 5u);
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        const TreeBrush& brush = *brushes[kind];
        // The position in the list has to equal the kind's number, so LoadAll must return the
        // brushes in the order of the categories.
        EXPECT_EQ(static_cast<int>(brush.BrushId), kind);
        ASSERT_EQ(brush.Trees.size(), 1u);
        const NatureObject& model = *brush.Trees[0];
        ASSERT_NE(model.SharedMesh, nullptr);
        ASSERT_NE(model.SharedLODMesh, nullptr);
        ASSERT_NE(model.SharedShadowMesh, nullptr);
        // Equal counts pass, so a model may use its full mesh as the distant one, but a distant
        // mesh with more indices than the near one fails.
        EXPECT_LE(model.SharedLODMesh->GetIndices(0).size(), model.SharedMesh->GetIndices(0).size());
        const engine::Bounds bounds = model.SharedMesh->bounds();
        // The crown's circle covers the drawn crown within a fifth; the tree stands on y = 0.
        const float drawnRadius = std::max(bounds.extents.x, bounds.extents.z);
        // The tolerance runs both ways: a crown drawn 2 wide from its middle needs a Radius
        // between 1.6 and 2.4. Planting spaces trees by this circle, so one too small would let
        // crowns run into each other and one too large would leave gaps.
        EXPECT_NEAR(model.Radius, drawnRadius, 0.2f * drawnRadius);
        EXPECT_NEAR(bounds.min().y, 0.0f, 0.05f);
        EXPECT_GT(model.StemLength, 0.0f);
        EXPECT_LT(model.StemRadius, model.Radius);
        ASSERT_GE(model.BirdPlacements.size(), 3u);
        engine::Bounds around = bounds;
        // The box grows by a quarter of a unit on each side, so a perch may sit just outside the
        // outermost leaves. Contains alone would also accept a spot at the foot of the trunk,
        // hence the height check in the loop.
        around.extents += engine::Vector3(0.25f);
        for (const BirdPlacement& perch : model.BirdPlacements) {
            EXPECT_TRUE(around.Contains(perch.position)) << perch.position.x << ", " << perch.position.y;
            EXPECT_GT(perch.position.y, 1.0f) << "above the ground";
        }
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Trees]"), 0);
}

TEST_F(GameVegetationContent, TheHabitatsNameKindsThatLoadWithTheirMeshesAndTheGamesFoods) {
    const auto habitats = SubFoilageHabitat::LoadAll();
    ASSERT_GE(habitats.size(), 3u);
    // The complete list of foods a habitat may name. A habitat that names another one fails here
    // until the path is added.
    const std::vector<std::string> foods = {"Food/Mushroom", "Food/Acorn", "Food/BlueBerry", "Food/RedBerry",
                                            "Food/Fish"};
    int water = 0, withFood = 0;
    for (const auto& habitat : habitats) {
        SCOPED_TRACE(habitat->Name);
        EXPECT_FALSE(habitat->Name.empty());
        EXPECT_FALSE(habitat->Objects.empty());
        EXPECT_GT(habitat->MaxSubFoilagePerBioSphere, 0);
        for (const auto& list : {habitat->Objects, habitat->Plates, habitat->RereObjects}) {
            for (const auto& kind : list) {
                SCOPED_TRACE(kind->Name);
                EXPECT_NE(kind->SharedMesh, nullptr);
                // The flag adds 0 or 1. A kind named by two habitats is counted twice, which does
                // no harm because the test asks for at least one.
                water += kind->WaterFoilage;
            }
        }
        for (const auto& food : habitat->Foods) EXPECT_NE(std::find(foods.begin(), foods.end(), food), foods.end());
        withFood += !habitat->Foods.empty();
        // A habitat that asks for nothing would grow everywhere, over water too.
        const float asked = habitat->WaterPercent + habitat->MidPercent + habitat->MountainPercent +
                            habitat->TreePercent + habitat->OakPercent + habitat->AlderPercent + habitat->EmptyPercent;
        // Just the sum is checked, so a habitat may leave some of the shares at zero as long as
        // another one asks for something.
        EXPECT_GT(asked, 0.0f);
    }
    EXPECT_GE(water, 1) << "some habitat grows in water";
    EXPECT_GE(withFood, 3);
    // Checked last, so it also covers problems that LoadAll logged while still returning a usable
    // kind.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Undergrowth]"), 0);
}

} // namespace
