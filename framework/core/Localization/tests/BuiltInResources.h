// A small built-in resources file for the localization tests: text assets under resource paths
// and GUIDs, and the resource map that names them, written with the engine's bundle writer.
#pragma once

#include "engine/core/Resources.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace localization_tests {

struct TextResource {
    std::string resourcePath;
    std::string guid;
    std::string bytes;
    std::string kind = "text";
};

inline void WriteBuiltIn(const std::filesystem::path& file, const std::vector<TextResource>& resources) {
    engine::BundleWriter writer;
    writer.SetHasResourceIndex(true);
    nlohmann::json rows = nlohmann::json::array();
    for (const TextResource& r : resources) {
        const std::string assetPath =
            "Assets/Test/_Resources_/" + r.resourcePath + (r.kind == "text" ? ".json" : ".asset");
        ASSERT_TRUE(writer.Add(assetPath, r.kind, r.bytes, engine::BundleEntry::kMainAsset));
        ASSERT_TRUE(writer.AddResource(r.resourcePath, assetPath, r.kind));
        rows.push_back(
            {{"AssetPath", assetPath}, {"Guid", r.guid}, {"AssetBundleName", ""}, {"ResourcePath", r.resourcePath}});
    }
    const nlohmann::json map = {{"$type", "VumoCore.Resources.ResourceMap"}, {"m_Values", rows}};
    ASSERT_TRUE(writer.Add("Generated/ResourceMap.asset", "object", map.dump(), engine::BundleEntry::kMainAsset));
    ASSERT_TRUE(writer.AddResource("ResourceMap", "Generated/ResourceMap.asset", "object"));
    ASSERT_TRUE(writer.WriteTo(file));
    engine::Resources::SetBuiltinFile(file);
}

// A string table file of (key, values) records.
inline std::string Table(const std::vector<std::pair<std::string, std::vector<std::string>>>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, values] : records)
        list.push_back(
            {{"reference", ""}, {"comment", ""}, {"key", key}, {"plural", values.size() > 1}, {"values", values}});
    return nlohmann::json{{"localizedStrings", list}}.dump();
}

} // namespace localization_tests
