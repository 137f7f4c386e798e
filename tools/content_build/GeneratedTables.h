// GeneratedTables: the tables the app reads from its built-in resources, made from the content
// project: "ResourceMap", "SceneMap", "SubmoduleMap", each scope's "{scope}/ScopedSceneMap" and
// "{scope}/ScopedResourceMap" (JSON objects whose "$type" names the table's type and whose rows
// keep the app's field names and order), and the bundle catalogue "AssetBundleMap".
#pragma once

#include "tools/content_build/ContentProject.h"
#include "tools/content_build/Diagnostics.h"

#include "engine/io/Hash128.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace pipkin::content {

// One bundle file as built, for the catalogue.
struct BuiltBundle {
    const BundleDeclaration* declared = nullptr;
    std::string bytes;
    std::uint32_t crc = 0;
    engine::Hash128 hash;
};

// A generated table with the built-in resource path it is loaded by.
struct GeneratedTable {
    std::string resourcePath; // "ResourceMap", "Brasko/ScopedSceneMap", "AssetBundleMap"
    std::string kind;         // "object", or "text" for the catalogue
    std::string text;         // JSON
};

class GeneratedTables {
public:
    static nlohmann::ordered_json ResourceMap(const ContentProject& project);
    static nlohmann::ordered_json SceneMap(const ContentProject& project);
    static nlohmann::ordered_json SubmoduleMap(const ContentProject& project);
    // Both maps of every submodule whose folder holds scoped assets; a scoped path given twice
    // in one map is an error naming both files.
    static std::vector<GeneratedTable> ScopedMaps(const ContentProject& project, Diagnostics& diagnostics);
    static nlohmann::ordered_json AssetBundleMap(const ContentProject& project,
                                                 const std::vector<BuiltBundle>& bundles);

    // Every table above, ready for the built-in resources.
    static std::vector<GeneratedTable> All(const ContentProject& project, const std::vector<BuiltBundle>& bundles,
                                           Diagnostics& diagnostics);
    // The JSON text form used for every generated table.
    static std::string Text(const nlohmann::ordered_json& value);
};

} // namespace pipkin::content
