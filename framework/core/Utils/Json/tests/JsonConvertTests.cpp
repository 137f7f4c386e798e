// JsonConvert: layouts, the underscore member naming both ways, the name conversions, and the
// hand-built dictionary text.
#include "framework/core/Utils/Json/JsonConvert.h"
#include "framework/core/Utils/Json/JsonConvertStringExtensions.h"

#include <gtest/gtest.h>

using VumoUtils::JsonConvert;
using VumoUtils::JsonConvertStringExtensions;

namespace {

struct BundleRecord {
    std::string AssetBundleName;
    int RetryCount = 0;
};
void to_json(nlohmann::json& j, const BundleRecord& r) {
    j = nlohmann::json{{"AssetBundleName", r.AssetBundleName}, {"RetryCount", r.RetryCount}};
}
void from_json(const nlohmann::json& j, BundleRecord& r) {
    j.at("AssetBundleName").get_to(r.AssetBundleName);
    j.at("RetryCount").get_to(r.RetryCount);
}

TEST(JsonConvert, UnderscoreSettingsWriteAndReadSnakeCaseMembers) {
    BundleRecord r{"menu", 3};
    const std::string text =
        JsonConvert::SerializeObject(r, JsonConvert::Formatting::None, JsonConvert::Settings::ObjectToJson);
    EXPECT_EQ(text, R"({"asset_bundle_name":"menu","retry_count":3})");
    BundleRecord back = JsonConvert::DeserializeObject<BundleRecord>(text, JsonConvert::Settings::JsonToObject);
    EXPECT_EQ(back.AssetBundleName, "menu");
    EXPECT_EQ(back.RetryCount, 3);
    EXPECT_EQ(JsonConvert::SerializeObject(r), R"({"AssetBundleName":"menu","RetryCount":3})");
    EXPECT_EQ(JsonConvert::SerializeObject(r, JsonConvert::Formatting::Indented),
              "{\n  \"AssetBundleName\": \"menu\",\n  \"RetryCount\": 3\n}");
}

TEST(JsonConvert, SettingsAreSharedObjectsAndUnknownValuesMeanDefaults) {
    EXPECT_EQ(JsonConvert::MapSettings(JsonConvert::Settings::ObjectToJson), &JsonConvert::ObjectToJsonSettings());
    EXPECT_EQ(JsonConvert::MapSettings(JsonConvert::Settings::JsonToObject), &JsonConvert::JsonToObjectSettings());
    EXPECT_NE(&JsonConvert::ObjectToJsonSettings(), &JsonConvert::JsonToObjectSettings());
    EXPECT_EQ(JsonConvert::MapSettings(static_cast<JsonConvert::Settings>(7)), nullptr);
    EXPECT_EQ(JsonConvert::MapFormatting(static_cast<JsonConvert::Formatting>(5)), -1);
}

TEST(JsonConvert, MalformedTextReachesTheCaller) {
    EXPECT_THROW(JsonConvert::DeserializeObject<BundleRecord>("{\"asset_bundle_name\":"), nlohmann::json::exception);
}

TEST(JsonConvertStringExtensions, NameConversions) {
    struct Case {
        const char* pascal;
        const char* snake;
    };
    for (Case c : {Case{"CreatedAt", "created_at"}, Case{"createdAt", "created_at"}, Case{"URLValue", "u_r_l_value"},
                   Case{"Id", "id"}, Case{"", ""}})
        EXPECT_EQ(JsonConvertStringExtensions::PascalToUnderscoreCase(c.pascal), c.snake) << c.pascal;
    EXPECT_EQ(JsonConvertStringExtensions::UnderscoreWordsToPascalCase("created_at"), "CreatedAt");
    EXPECT_EQ(JsonConvertStringExtensions::UnderscoreWordsToPascalCase("__created__at_"), "CreatedAt");
    EXPECT_EQ(JsonConvertStringExtensions::SingleWordToPascalCase("élan"), "Élan");
    EXPECT_THROW(JsonConvertStringExtensions::SingleWordToPascalCase(""), std::invalid_argument);
}

TEST(JsonConvert, UnwrapDictionaryWritesSupportedValuesAndSkipsOthers) {
    JsonConvert::Dictionary inner{{"depth", 2}};
    JsonConvert::Dictionary d{{"name", std::string("Pip")},          {"scale", 1.5f},   {"ok", true},
                              {"skipped", std::string_view("view")}, {"nested", inner}, {"none", std::any()}};
    EXPECT_EQ(JsonConvert::UnwrapDictionary(d),
              "{\n\"name\": \"Pip\",\n\"scale\": 1.5,\n\"ok\": True,\n\"nested\": {\n\"depth\": 2\n}\n}");
    EXPECT_EQ(JsonConvert::UnwrapDictionary({}), "{\n}");
}

} // namespace
