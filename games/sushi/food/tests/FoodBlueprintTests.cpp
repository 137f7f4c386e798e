// The food data as the game reads it: the enumerations' numbers, the blueprint's name and bounds,
// outline copies, the built food data file itself (every food the fridge offers, each with its
// model, outline, settings and tastes) and damaged files, each refused with its reason.
#include "games/sushi/food/FoodBlueprintReader.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Maroki {
namespace {

namespace fs = std::filesystem;

// Climbs from the working directory and then from the executable's directory until the data file
// turns up, so the test does not depend on where it is started. The text is read in binary,
// unchanged; an empty result means that no level held the file.
std::string BuiltFoodData() {
    const fs::path rel = "generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_/Data/FoodBlueprints.json";
    for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path()})
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            // At each level the file may lie directly below or inside a build directory, which
            // covers a start in the build tree as well as one in the directory that holds it.
            for (const fs::path& candidate : {p / rel, p / "build" / rel})
                if (fs::exists(candidate)) {
                    std::ifstream in(candidate, std::ios::binary);
                    std::stringstream ss;
                    ss << in.rdbuf();
                    return ss.str();
                }
            // At the root, parent_path returns the same path, so the loop's own test for an empty
            // path would never end it.
            if (p == p.parent_path()) break;
        }
    return {};
}

// Casts in both directions pin names to numbers: a member inserted or moved before RICE shifts 15
// to another name, and one added at the end gives 36 a name in place of the question mark.
TEST(FoodBlueprint, EnumerationsKeepTheirNumbersAndFoodTypesRunFromNoneToSquid) {
    EXPECT_STREQ(ToString(FoodType::None), "None");
    EXPECT_STREQ(ToString(static_cast<FoodType>(15)), "RICE");
    EXPECT_STREQ(ToString(static_cast<FoodType>(35)), "SQUID");
    EXPECT_STREQ(ToString(static_cast<FoodType>(36)), "?") << "36 members, 0 to 35";
    EXPECT_EQ(static_cast<int>(FoodConsistency::Sheet), 5);
    EXPECT_EQ(static_cast<int>(FoodEffect::Burnt), 5);
    EXPECT_EQ(static_cast<int>(FoodExtrusionFoodShapeType::Default), 9);
    EXPECT_EQ(static_cast<int>(FoodBlueprint::TextureType::Peeled), 4);
    EXPECT_EQ(static_cast<int>(FoodMaterialType::FryingPanView), 4);
}

TEST(FoodBlueprint, DisplayNameDropsTheSuffixAndBoundsAreZeroWithoutAMesh) {
    // The third case shows that the suffix is removed wherever it occurs and not just at the end:
    // a_blueprint_b_blueprint loses both occurrences and leaves a_b. A name without it, or an
    // empty one, comes back unchanged.
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {{"Tuna_blueprint", "Tuna"}, {"Tuna", "Tuna"}, {"a_blueprint_b_blueprint", "a_b"}, {"", ""}};
    for (const auto& c : cases) {
        FoodBlueprint b;
        b.name = c.name;
        EXPECT_EQ(b.GetDisplayName(), c.shown) << c.name;
    }
    auto bare = std::make_shared<FoodBlueprint>();
    EXPECT_EQ(bare->GetDisplayMeshBounds(), engine::Bounds());
    // The instance takes its shape from the blueprint, which has no mesh here, so both of its
    // bounds must equal a default Bounds.
    FoodInstance instance(bare, true);
    EXPECT_EQ(instance.GetOriginalMeshBounds(), engine::Bounds());
    EXPECT_EQ(instance.GetCombinedBounds(false), engine::Bounds()) << "no mesh: all zero";
}

TEST(FoodBlueprint, HullPathCopiesExactlyOrMovedAndScaledAndTheSourceCanChangeAfter) {
    // The moved copy scales each point first and then adds the offset. With offset (10, 20) and
    // scales 2 and -1, (1, 2) becomes (1 * 2 + 10, 2 * -1 + 20) = (12, 18), and (-3, 4) becomes
    // (4, 16). Offsetting first would give 22 for the first x.
    std::vector<engine::Vector2> source{{1, 2}, {-3, 4}, {0.5f, -1}};
    const HullPath exact(source, {0, 0}, 1, 1);
    const HullPath moved(source, {10, 20}, 2, -1);
    // Changed only after both copies exist; a path that still referred to the source would now
    // show 99 in the checks below.
    source[0] = {99, 99};
    ASSERT_EQ(exact.path.size(), 3u);
    EXPECT_EQ(exact.path[0], engine::Vector2(1, 2));
    EXPECT_EQ(exact.path[2], engine::Vector2(0.5f, -1));
    EXPECT_EQ(moved.path[0], engine::Vector2(12, 18));
    EXPECT_EQ(moved.path[1], engine::Vector2(4, 16));
}

TEST(FoodBlueprint, TheBuiltDataOffersEachFoodWithItsOutlineSettingsTastesAndTrash) {
    const std::string text = BuiltFoodData();
    ASSERT_FALSE(text.empty()) << "Data/FoodBlueprints.json is built";
    std::string error;
    auto data = ReadFoodBlueprints(text, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->behaviourSettings.size(), 6u) << "one per consistency";
    const auto offered = OfferedFoods(*data);
    // The offered foods are compared by index, so this table also fixes their order. The checks
    // after the loop rely on it: 0 is the tuna, 1 the salmon and 3 the avocado.
    struct Case {
        FoodType type;
        const char* model;
        float radius;
    } cases[] = {{FoodType::TUNA, "FoodTuna", 0.36f},        {FoodType::SALMON, "FoodSalmon", 0.36f},
                 {FoodType::CUCUMBER, "FoodCucumber", 0.3f}, {FoodType::AVOCADO, "FoodAvocado", 0.34f},
                 {FoodType::SHRIMP, "FoodShrimp", 0.3f},     {FoodType::TOMATO, "FoodTomato", 0.3f}};
    // Has to stop the test on a mismatch, because the loop reads the table at each offered index.
    ASSERT_EQ(offered.size(), std::size(cases));
    for (size_t i = 0; i < offered.size(); ++i) {
        const FoodBlueprint& b = *offered[i];
        EXPECT_EQ(b.Type, cases[i].type) << b.name;
        EXPECT_EQ(b.modelName, cases[i].model);
        EXPECT_FLOAT_EQ(b.radius, cases[i].radius);
        EXPECT_FALSE(b.Texture.empty()) << "it has a food material";
        // The pointer is tested before its paths are read, and the assertion ends the test before
        // the next line uses the first path.
        ASSERT_TRUE(b.HullData && b.HullData->paths.size() == 1u) << b.name;
        EXPECT_GE(b.HullData->paths[0].path.size(), 8u);
        ASSERT_TRUE(b.foodBehaviourSettings) << b.name;
        EXPECT_LE(b.foodBehaviourSettings->volume, 1.0f) << "never above full volume";
        EXPECT_FALSE(b.particleColors.empty());
        EXPECT_GT(b.VerticalInsideOffsetSize.x, 0.0f) << "its cut faces have a texture region";
        // A food without trash passes with an empty loop; the avocado's single piece is checked by
        // itself further down.
        for (const auto& trash : b.TrashBlueprints) {
            EXPECT_TRUE(trash->TrashObject);
            EXPECT_EQ(trash->Type, FoodType::TRASH);
        }
    }
    const auto avocado = offered[3];
    ASSERT_EQ(avocado->TrashBlueprints.size(), 1u);
    EXPECT_TRUE(avocado->TrashBlueprints[0]->InnerTrash) << "the stone sits inside";
    EXPECT_FALSE(avocado->TrashBlueprints[0]->ColliderTrash);
    EXPECT_EQ(offered[0]->variations.size(), 1u) << "the tuna's box has another look";
    // Reading through at makes an empty list throw, and so fail the test, where plain indexing
    // would be undefined.
    EXPECT_FLOAT_EQ(offered[1]->foodAffectanceWhole.at(0).amount, 2.0f) << "salmon is salty";
    // The two standard rolls' outlines, one each, each one closed path.
    ASSERT_EQ(data->bakedHullDatas.size(), 2u);
    for (RollShape shape : {RollShape::Cylinder, RollShape::Cone}) {
        // The outlines are found by shape, so their order in the file is free. With two entries in
        // all and both shapes found, there is exactly one for each.
        const auto it = std::find_if(data->bakedHullDatas.begin(), data->bakedHullDatas.end(),
                                     [&](const BakedHullData& b) { return b.rollShape == shape; });
        ASSERT_NE(it, data->bakedHullDatas.end()) << static_cast<int>(shape);
        ASSERT_EQ(it->paths.size(), 1u);
        EXPECT_GT(ColliderOutlines::PolygonArea(it->paths), 0.1f) << "an outline of a roll's size";
    }
}

TEST(FoodBlueprint, ADamagedFileIsRefusedWithItsReason) {
    // A small valid file with three markers: %T% is the trash list of the food A, %U% that of the
    // trash piece T, and %X% takes further blueprints, whose text must begin with a comma because
    // it follows T's closing brace.
    const std::string base = R"({"behaviourSettings": [{"name": "S", "volume": 1}],
      "blueprints": [{"name": "A", "Type": "TUNA", "foodBehaviourSettings": "S", "TrashBlueprints": %T%},
                     {"name": "T", "Type": "TRASH", "TrashObject": true, "TrashBlueprints": %U%}%X%]})";
    auto make = [&](const std::string& t, const std::string& u, const std::string& x) {
        std::string s = base;
        // The 3 is the length of a marker. The inserted texts contain no markers themselves, so
        // each search finds the one in the base.
        s.replace(s.find("%T%"), 3, t);
        s.replace(s.find("%U%"), 3, u);
        s.replace(s.find("%X%"), 3, x);
        return s;
    };
    std::string error;
    // The undamaged file must be accepted first; otherwise the refusals below could come from the
    // base and not from the damage put into it.
    auto good = ReadFoodBlueprints(make(R"(["T"])", "[]", ""), error);
    ASSERT_TRUE(good) << error;
    ASSERT_EQ(good->blueprints[0]->TrashBlueprints.size(), 1u);
    // Pointers are compared, not contents: A's trash entry is the very blueprint listed in the
    // file, not a copy. A names T before T is listed, so forward references must resolve.
    EXPECT_EQ(good->blueprints[0]->TrashBlueprints[0], good->blueprints[1]);
    EXPECT_EQ(OfferedFoods(*good).size(), 1u) << "trash is not offered";

    // The two "lead back" cases are a piece that lists itself (T in T) and a loop of two (U lists
    // V, V lists U). Most others add one faulty blueprint B to the valid base, so that the fault
    // is the only reason to refuse it. In the case with two Cone outlines the names differ, R and
    // S, so it is the repeated shape that is refused.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"not json", "JSON object"},
        {"[]", "JSON object"},
        {make(R"(["T"])", R"(["T"])", ""), "lead back"},
        {make(R"(["T"])", "[]", R"(, {"name": "U", "Type": "TRASH", "TrashObject": true, "TrashBlueprints": ["V"]},
              {"name": "V", "Type": "TRASH", "TrashObject": true, "TrashBlueprints": ["U"]})"),
         "lead back"},
        {make(R"(["Nope"])", "[]", ""), "not listed"},
        {make(R"(["A"])", "[]", ""), "not a trash piece"},
        {make("[]", "[]", R"(, {"name": "A", "Type": "TUNA"})"), "listed twice"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "FISH"})"), "food type"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "radius": -1})"), "'radius'"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "mass": 0})"), "'mass'"},
        {make("[]", "[]",
              R"(, {"name": "B", "Type": "TUNA", "foodAffectanceWhole": [{"foodEffect": "Salt", "amount": 25}]})"),
         "-20 to 20"},
        {make("[]", "[]",
              R"(, {"name": "B", "Type": "TUNA", "foodAffectancePiece": [{"foodEffect": "Umami", "amount": 1}]})"),
         "known effect"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "hullData": {"paths": [[[0, 0], [1, 0]]]}})"), "3 to"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "hullData": {"paths": [[[0, 0], [1, 0], [0, "x"]]]}})"),
         "hull point"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "VerticalInsideOffset": [0.5, 2]})"), "0 to 1"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "color": [1, 1, 1]})"), "4 numbers"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "foodBehaviourSettings": "Missing"})"), "not listed"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "foodFeel": "Wobbly"})"), "known feel"},
        {make("[]", "[]", R"(, {"name": "B", "Type": "TUNA", "isLayered": 1})"), "true or false"},
        {make("[]", "[]", R"(, {"Type": "TUNA"})"), "with a name"},
        {R"({"behaviourSettings": [{"name": "S", "volume": 1.5}]})", "'volume'"},
        {R"({"bakedHullDatas": [{"name": "R", "rollShape": "Square", "hullData": {"paths": [[[0, 0], [1, 0], [0, 1]]]}}]})",
         "Cylinder or Cone"},
        {R"({"bakedHullDatas": [{"name": "R", "rollShape": "Cone"}]})", "must hold a path"},
        {R"({"bakedHullDatas": [{"name": "R", "rollShape": "Cone", "hullData": {"paths": [[[0, 0], [1, 0], [0, 1e9]]]}}]})",
         "hull point"},
        {R"({"bakedHullDatas": [{"name": "R", "rollShape": "Cone", "hullData": {"paths": [[[0, 0], [1, 0], [0, 1]]]}},
                                {"name": "S", "rollShape": "Cone", "hullData": {"paths": [[[0, 0], [1, 0], [0, 1]]]}}]})",
         "outline already"},
        {R"({"behaviourSettings": [{"name": "S", "foodConsistency": "Runny"}]})", "consistency"},
    };
    for (const auto& c : cases) {
        // The string is shared by all cases and must be emptied: two neighbouring cases expect
        // "lead back", and a message left over from the first would satisfy the second.
        error.clear();
        EXPECT_FALSE(ReadFoodBlueprints(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "'" << error << "' for " << c.text;
    }
}

} // namespace
} // namespace Maroki
