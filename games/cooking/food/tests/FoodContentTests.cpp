// The food model's content: the vocabulary's names, taste tables read by field name with their
// defaults and the raw-taste mark, our three characters' tables, and food blueprints read from
// their content files with bad values falling back to a new blueprint's.
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodEnums.h"

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace Brasko {
namespace {

using FoodContent = engine::testing::EngineFixture;

// Checks how food content text turns into enums, taste tables and blueprints. Each test feeds
// JSON, written inline or read from a fixture, through FromJsonText and compares the resulting
// fields with expected values or defaults. The two loading helpers report the parser's error but
// still return the null result, so a test must assert on it before reading fields. Bad single
// values are expected to leave a default in place, while a wrong type tag or broken JSON is
// expected to give no object.
engine::Ref<CharacterFoodEvaluation> TableOfFoodContent(const std::string& text) {
    std::string error;
    auto t = CharacterFoodEvaluation::FromJsonText(text, error);
    EXPECT_TRUE(t) << error;
    return t;
}

engine::Ref<FoodBlueprint> Blueprint(const std::string& text) {
    std::string error;
    auto b = FoodBlueprint::FromJsonText(text, error);
    EXPECT_TRUE(b) << error;
    return b;
}

// A file that cannot be opened yields an empty string here, not an error.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(engine::testing::SourceDir() / "games/cooking/food/tests/fixtures" / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(FoodContent, NamesPrintAndEveryKindReadsBackFromItsName) {
    EXPECT_STREQ(ToString(FoodType::CORN), "CORN");
    EXPECT_STREQ(ToString(FoodValue::SUPER_LOVE), "SUPER_LOVE");
    EXPECT_STREQ(ToString(SpiceTaste::HOT_SAUCE), "HOT_SAUCE");
    EXPECT_STREQ(ToString(ToolEffect::BAKEING), "BAKEING");
    // A value outside the named kinds prints a placeholder instead of reading past the names.
    EXPECT_STREQ(ToString(static_cast<FoodType>(25)), "?");
    for (int i = 0; i < kFoodTypeCount; ++i) {
        const auto t = static_cast<FoodType>(i);
        EXPECT_EQ(FoodTypeFromName(ToString(t)), t);
    }
    // The lookup is case-sensitive: only the exact upper-case spelling matches.
    EXPECT_FALSE(FoodTypeFromName("Corn"));
}

TEST_F(FoodContent, ATableReachesEachKindByNameNotByPlace) {
    // Every field gets its own number: a lookup by position would land on a neighbour's value.
    std::string text = R"({"$type": "Brasko.CharacterFoodEvaluation")";
    // Field i gets 100 + i, so an expected value tells its place: Corn at 116 is field 16 and Hate
    // at 159 is field 59.
    for (int i = 0; i < CharacterFoodEvaluation::kFieldCount; ++i)
        text += ", \"" + std::string(CharacterFoodEvaluation::FieldName(i)) + "\": " + std::to_string(100 + i);
    text += "}";
    auto t = TableOfFoodContent(text);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Corn, 116.0f);
    EXPECT_EQ(t->BaseTaste(FoodType::CORN), t->Corn);
    EXPECT_EQ(t->BaseTaste(FoodType::PINEAPPLE), t->Pineapple);
    EXPECT_EQ(t->BaseTaste(FoodType::STRAWBERRY), t->Strawbeery);
    EXPECT_EQ(t->RawTaste(FoodType::SPAGHETTI), t->Spagetti_raw);
    // A kind without a raw field answers the no-raw mark, which scoring must tell apart from a
    // real taste.
    EXPECT_EQ(t->RawTaste(FoodType::CARROT), CharacterFoodEvaluation::kNoRawValue);
    EXPECT_EQ(t->BaseTaste(static_cast<FoodType>(99)), 0.0f);
    // A set drops duplicates, so its size equals the number of kinds only if no two kinds read the
    // same field.
    std::set<float> seen;
    for (int i = 0; i < kFoodTypeCount; ++i) seen.insert(t->BaseTaste(static_cast<FoodType>(i)));
    EXPECT_EQ(seen.size(), static_cast<size_t>(kFoodTypeCount));
    EXPECT_EQ(t->SpiceValue(SpiceTaste::DRESSING), t->DressingValue);
    EXPECT_EQ(t->SpiceThreshold(SpiceTaste::SOY), t->SoyThreshold);
    EXPECT_EQ(t->Hate, 159.0f);
}

// Each bad value spoils its own field alone: the text for Carrot leaves 0, and 1e300, too large
// for a float, leaves Like at 1. A number wrapped in an array is still read, so Love becomes 2.
// Fish_raw at -9.99 must survive as written, since it lies close to the -10 that an untouched
// Meat_raw holds.
TEST_F(FoodContent, ANewTableHoldsItsDefaultsAndBadValuesKeepThem) {
    auto t = TableOfFoodContent(R"({"$type": "Brasko.CharacterFoodEvaluation", "Carrot": "tasty", "Love": [2],
                       "Like": 1e300, "Fish_raw": -9.99, "Unknown": 4, "Pear": null})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Trash, -3.0f);
    EXPECT_EQ(t->Carrot, 0.0f);
    EXPECT_EQ(t->Love, 2.0f);
    EXPECT_EQ(t->Like, 1.0f);
    EXPECT_FLOAT_EQ(t->Fish_raw, -9.99f);
    EXPECT_EQ(t->Meat_raw, -10.0f);
    EXPECT_EQ(t->SaltThreshold, 0.5f);
    EXPECT_EQ(t->Fryed, 1.0f);
    EXPECT_EQ(t->DeepFryed, 0.0f);
    EXPECT_EQ(t->Hate, -2.0f);
    std::string error;
    // A valid document of another type is refused with a message, not read as a table full of
    // defaults.
    EXPECT_FALSE(CharacterFoodEvaluation::FromJsonText("{\"$type\": \"Brasko.FoodBlueprint\"}", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(CharacterFoodEvaluation::FromJsonText("{not json", error));
}

TEST_F(FoodContent, OurThreeCharactersTablesLoadWhole) {
    for (const char* name : {"Girl", "Boy", "Monster"}) {
        SCOPED_TRACE(name);
        auto t = TableOfFoodContent(ReadFixture(std::string(name) + ".asset"));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name(), name);
        // Only the order of the marks is checked, so the tables can be retuned without touching
        // the test.
        EXPECT_GT(t->Love, t->Like);
        EXPECT_GT(t->Neutral, t->Hate);
    }
    // Guards against every name loading the same table.
    EXPECT_NE(TableOfFoodContent(ReadFixture("Girl.asset"))->Strawbeery,
              TableOfFoodContent(ReadFixture("Monster.asset"))->Strawbeery);
}

// Good and bad fields are mixed in one document to show that they do not affect each other. A
// colour with three numbers gets alpha 1, but one wrong component rejects the whole colour and
// leaves white. Two numbers fill a Vector3 with z at 0. In the trash list only the bad entries go,
// so one of four remains, and the number 1 is not taken for true.
TEST_F(FoodContent, ABlueprintReadsItsFieldsAndFallsBackOnBadOnes) {
    auto b = Blueprint(R"({"$type": "Brasko.FoodBlueprint", "name": "Carrot", "Type": "CARROT",
        "DisplayMesh": "Food/Carrot.mesh", "Texture": "../secret.png", "FryedTexture": 7,
        "LiquidColor": [1, 0.5, 0], "SliceColor": [1, "red", 0, 1], "TrashOriginOffset": [0, 1.5],
        "TrashBlueprints": ["Food/Stalk.asset", "/etc/passwd", 3, ""], "RimStrength": "x",
        "TrashObject": 1, "VerticalInsideOffsetSize": [0.5, 0.25]})");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Type, FoodType::CARROT);
    EXPECT_EQ(b->DisplayMesh, "Food/Carrot.mesh");
    EXPECT_EQ(b->Texture, "");
    EXPECT_EQ(b->FryedTexture, "");
    EXPECT_EQ(b->LiquidColor, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(b->SliceColor, engine::Color::white());
    EXPECT_EQ(b->TrashOriginOffset, engine::Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(b->TrashBlueprints, std::vector<std::string>{"Food/Stalk.asset"});
    EXPECT_FLOAT_EQ(b->RimStrength, -0.2f);
    EXPECT_FALSE(b->TrashObject);
    EXPECT_EQ(b->VerticalInsideOffsetSize, engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(b->SliceBakedColor, engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(b->BoiledColor, engine::Color::clear());

    struct Case {
        const char* type;
        FoodType expected;
    };
    // Type may be a whole number in range or an exact name. Here 13 gives CORN, while 25, -1, 1.5
    // and the wrongly cased name all fall back to TRASH.
    for (const Case& c :
         {Case{"13", FoodType::CORN}, Case{"\"SQUID\"", FoodType::SQUID}, Case{"25", FoodType::TRASH},
          Case{"-1", FoodType::TRASH}, Case{"\"Corn\"", FoodType::TRASH}, Case{"1.5", FoodType::TRASH}}) {
        SCOPED_TRACE(c.type);
        auto k = Blueprint(std::string(R"({"$type": "Brasko.FoodBlueprint", "Type": )") + c.type + "}");
        ASSERT_TRUE(k);
        EXPECT_EQ(k->Type, c.expected);
    }
}

TEST_F(FoodContent, ABlueprintReadsNoMoreTrashPartsThanAFoodMayHave) {
    std::string list;
    // The comma goes before each entry but the first, because JSON allows no trailing one.
    for (int i = 0; i < 40; ++i) list += std::string(i ? "," : "") + "\"Food/T" + std::to_string(i) + ".asset\"";
    auto b = Blueprint(R"({"$type": "Brasko.FoodBlueprint", "TrashBlueprints": [)" + list + "]}");
    ASSERT_TRUE(b);
    // Forty keys are offered, and the list is cut at the limit while it is read, before any key is
    // looked up.
    EXPECT_EQ(b->TrashBlueprints.size(), static_cast<size_t>(FoodBlueprint::kMaxTrashParts));
    // Nothing in the game's scope answers these keys: the parts are left out, logged.
    EXPECT_TRUE(b->GetTrashBlueprints().empty());
}

} // namespace
} // namespace Brasko
