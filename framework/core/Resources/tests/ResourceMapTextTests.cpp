// The resource map read straight from its text gives the rows, and the failures, that reading its
// parsed tree gives: each case's text goes both ways and the two must agree.
#include "framework/core/Resources/ResourceMap.h"

#include "engine/core/TypeOf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace VumoCore::Resources;

namespace {

const char* kType = R"("$type": "VumoCore.Resources.ResourceMap")";

std::string Doc(const std::string& members) { return std::string("{") + kType + members + "}"; }

// The rows through the parsed tree, as the map read before; nullopt where that raised.
std::optional<std::vector<ResourceMapValue>> FromTree(const std::string& text) {
    auto map = engine::MakeRef<ResourceMap>();
    try {
        map->Deserialize(nlohmann::json::parse(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return map->Values();
}

// The rows through the text reader that loading uses; nullopt with the error where it failed.
std::optional<std::vector<ResourceMapValue>> FromText(const std::string& text, std::string& error) {
    error.clear();
    auto obj = engine::ScriptableObject::FromJson(text, error);
    auto map = obj.As<ResourceMap>();
    if (!map) return std::nullopt;
    return map->Values();
}

void ExpectSameRows(const std::vector<ResourceMapValue>& a, const std::vector<ResourceMapValue>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].AssetPath, b[i].AssetPath) << "row " << i;
        EXPECT_EQ(a[i].Guid, b[i].Guid) << "row " << i;
        EXPECT_EQ(a[i].AssetBundleName, b[i].AssetBundleName) << "row " << i;
        EXPECT_EQ(a[i].ResourcePath, b[i].ResourcePath) << "row " << i;
    }
}

class ResourceMapTextTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TypeRegistry::Register<ResourceMap>(); }
};

TEST_F(ResourceMapTextTest, ReadsTheRowsTheParsedTreeGives) {
    const std::string cases[] = {
        // As the content build writes it, with an escaped character and a non-ASCII path.
        Doc(R"(, "m_Values": [
            {"AssetPath": "Assets/A/x.asset", "Guid": "00aa", "AssetBundleName": "", "ResourcePath": "X"},
            {"AssetPath": "Assets/B/\u00e9t\u00e9 \"q\".png", "Guid": "11bb", "AssetBundleName": "b", "ResourcePath": ""}
        ])"),
        // Resource paths inside their asset paths (kept as a part of them), the whole path, a part
        // found twice, and paths that are not a part.
        Doc(R"(, "m_Values": [
            {"AssetPath": "Assets/G/Resources/Sub/thing.asset", "Guid": "01", "ResourcePath": "Sub/thing"},
            {"AssetPath": "Assets/G/Resources/a/a.png", "Guid": "02", "ResourcePath": "a"},
            {"AssetPath": "same", "Guid": "03", "ResourcePath": "same"},
            {"AssetPath": "Assets/G/Resources/b.asset", "Guid": "04", "ResourcePath": "Resources/c"},
            {"AssetPath": "", "Guid": "05", "ResourcePath": "elsewhere"}
        ])"),
        // Missing and null fields are empty; unknown fields, even nested ones, are skipped.
        Doc(R"(, "m_Values": [{"Guid": "22cc", "AssetPath": null, "Extra": {"AssetPath": "no", "m_Values": [1]}},
                              {"Other": [["AssetPath"], {"Guid": "deep"}], "ResourcePath": "R"}])"),
        // A repeated field takes its last value, a null after a string too.
        Doc(R"(, "m_Values": [{"Guid": "first", "Guid": "last", "AssetPath": "p", "AssetPath": null}])"),
        // A field of the wrong kind overwritten by a string is read as the string.
        Doc(R"(, "m_Values": [{"Guid": 5, "Guid": "five", "AssetBundleName": {"x": 1}, "AssetBundleName": "b"}])"),
        // Rows that are not objects are empty rows and take nothing from the row before.
        Doc(R"(, "m_Values": [{"Guid": "g", "ResourcePath": "r"}, 7, "s", null, ["t", {"Guid": "u"}], {}])"),
        // Members around the list, the list null, missing, or given twice (the last counts).
        Doc(R"(, "before": {"m_Values": [{"Guid": "no"}]}, "m_Values": [{"Guid": "yes"}], "after": [1, 2])"),
        Doc(R"(, "m_Values": null)"),
        Doc(""),
        Doc(R"(, "m_Values": [{"Guid": "old"}], "m_Values": [{"Guid": "new"}, {"Guid": "newer"}])"),
        Doc(R"(, "m_Values": "wrong", "m_Values": [{"Guid": "fixed"}])"),
        Doc(R"(, "m_Values": [{"Guid": "gone"}], "m_Values": null)"),
        // "$type" after the list.
        R"({"m_Values": [{"Guid": "late"}], )" + std::string(kType) + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        auto tree = FromTree(text);
        ASSERT_TRUE(tree.has_value());
        std::string error;
        auto read = FromText(text, error);
        ASSERT_TRUE(read.has_value()) << error;
        ExpectSameRows(*tree, *read);
    }
}

TEST_F(ResourceMapTextTest, FailsWhereTheParsedTreeFails) {
    const std::string wrongKinds[] = {
        Doc(R"(, "m_Values": {"Guid": "g"})"),
        Doc(R"(, "m_Values": 3)"),
        Doc(R"(, "m_Values": [{"Guid": "fine"}], "m_Values": "wrong")"),
        Doc(R"(, "m_Values": [{"Guid": 12}])"),
        Doc(R"(, "m_Values": [{"AssetPath": true}])"),
        Doc(R"(, "m_Values": [{"ResourcePath": ["r"]}])"),
        Doc(R"(, "m_Values": [{"AssetBundleName": {"n": "b"}}])"),
        Doc(R"(, "m_Values": [{"Guid": "ok"}, {"Guid": "ok2", "Guid": 1}])"),
    };
    for (const std::string& text : wrongKinds) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FromTree(text).has_value());
        std::string error;
        EXPECT_FALSE(FromText(text, error).has_value());
        EXPECT_NE(error.find("bad fields for VumoCore.Resources.ResourceMap"), std::string::npos) << error;
    }
    // Text that is not well-formed JSON, cut short after the type or broken inside the list.
    const std::string broken[] = {
        Doc(R"(, "m_Values": [{"Guid": "g"})"),
        Doc(R"(, "m_Values": [{"Guid": "g"}]} trailing)"),
        Doc(R"(, "m_Values": [{"Guid": "g",}])"),
        std::string("{") + kType + ",",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(FromText(text, error).has_value());
        EXPECT_EQ(error, "not a JSON object");
    }
}

TEST_F(ResourceMapTextTest, TheTextReadRowsAreIndexed) {
    std::string error;
    auto obj = engine::ScriptableObject::FromJson(
        Doc(R"(, "m_Values": [{"AssetPath": "Assets/A/x.asset", "Guid": "00aa", "ResourcePath": "X"}])"), error);
    auto map = obj.As<ResourceMap>();
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->ValueForGuid("00aa").ResourcePath, "X");
    EXPECT_EQ(map->ValueForAssetPath("Assets/A/x.asset").Guid, "00aa");
    EXPECT_TRUE(map->ValueForGuid("nope").IsEmpty());
}

} // namespace
