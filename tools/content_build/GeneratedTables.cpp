// GeneratedTables: rows in asset-path order (submodules in file order, bundles by name), so the
// same content always gives the same tables.
#include "tools/content_build/GeneratedTables.h"

#include "tools/content_build/internal/PathText.h"

#include <map>

using nlohmann::ordered_json;

namespace pipkin::content {
namespace {

// ordered_json writes keys in the order they were added, so "$type" must be set first to lead the
// text.
ordered_json Table(const char* type, const char* field, ordered_json rows) {
    ordered_json table = ordered_json::object();
    table["$type"] = type;
    table[field] = std::move(rows);
    return table;
}

} // namespace

// Indents by one tab per level and leaves non-ASCII characters unescaped. Invalid UTF-8, say from
// a file name, becomes the replacement character; the default handler would throw instead.
std::string GeneratedTables::Text(const ordered_json& value) {
    return value.dump(1, '\t', false, ordered_json::error_handler_t::replace) + "\n";
}

// Takes the assets SceneMap leaves out, so each asset has a row in exactly one of the two. An
// asset with no bundle or resource path still gets all four fields, with empty strings.
ordered_json GeneratedTables::ResourceMap(const ContentProject& project) {
    ordered_json rows = ordered_json::array();
    for (const SourceAsset& asset : project.assets()) {
        if (asset.isScene) continue;
        ordered_json row = ordered_json::object();
        row["AssetPath"] = asset.assetPath;
        row["Guid"] = asset.guid;
        row["AssetBundleName"] = asset.bundle;
        row["ResourcePath"] = asset.resourcePath;
        rows.push_back(std::move(row));
    }
    return Table("VumoCore.Resources.ResourceMap", "m_Values", std::move(rows));
}

// Scene rows carry no ResourcePath, unlike those of ResourceMap.
ordered_json GeneratedTables::SceneMap(const ContentProject& project) {
    ordered_json rows = ordered_json::array();
    for (const SourceAsset& asset : project.assets()) {
        if (!asset.isScene) continue;
        ordered_json row = ordered_json::object();
        row["AssetPath"] = asset.assetPath;
        row["Guid"] = asset.guid;
        row["AssetBundleName"] = asset.bundle;
        rows.push_back(std::move(row));
    }
    return Table("VumoCore.Scenes.SceneMap", "m_Values", std::move(rows));
}

// Rows must not be sorted: lookups by path scan the submodules in file order, so the order can
// decide which one is found.
ordered_json GeneratedTables::SubmoduleMap(const ContentProject& project) {
    ordered_json rows = ordered_json::array();
    for (const SubmoduleDeclaration& module : project.submodules()) {
        ordered_json row = ordered_json::object();
        row["SubmoduleName"] = module.SubmoduleName;
        row["SubmodulePath"] = module.SubmodulePath;
        row["SubmoduleType"] = module.SubmoduleType;
        rows.push_back(std::move(row));
    }
    return Table("VumoCore.Submodules.SubmoduleMap", "m_Elements", std::move(rows));
}

// Walks all assets once per submodule, so an asset has a row in each scope whose folder holds it
// and which gives it a scoped path.
std::vector<GeneratedTable> GeneratedTables::ScopedMaps(const ContentProject& project, Diagnostics& diagnostics) {
    std::vector<GeneratedTable> tables;
    for (const SubmoduleDeclaration& module : project.submodules()) {
        ordered_json sceneRows = ordered_json::array(), resourceRows = ordered_json::array();
        // Fresh for each submodule and separate for scenes and resources: the same scoped path may
        // appear in two scopes, or once in each map of one scope, without a clash.
        std::map<std::string, const SourceAsset*> scenes, resources;
        for (const SourceAsset& asset : project.assets()) {
            if (!IsUnder(asset.filePath, module.SubmodulePath)) continue;
            // A scene's key comes from its folder alone, even if its .meta names one. For other
            // assets the .meta key wins: with "Icons/Tile" there, the folders are not looked at.
            const std::string scoped = asset.isScene ? ContentProject::ScopedScenePath(asset.assetPath)
                                       : !asset.scopedPath.empty()
                                           ? asset.scopedPath
                                           : ContentProject::ScopedResourcePath(asset.assetPath);
            // An empty key means the asset lies in the submodule but outside its scoped folders,
            // so it gets no row.
            if (scoped.empty()) continue;
            auto& seen = asset.isScene ? scenes : resources;
            // emplace leaves an existing entry alone, so `it` then points at the earlier asset.
            // That one, first by asset path, keeps its row; the later one is reported and skipped.
            auto [it, added] = seen.emplace(scoped, &asset);
            if (!added) {
                diagnostics.Error(asset.file, "scoped path " + scoped + " of scope " + module.SubmoduleName +
                                                  " is given by both " + it->second->filePath + " and " +
                                                  asset.filePath);
                continue;
            }
            ordered_json row = ordered_json::object();
            row["Guid"] = asset.guid;
            row["ScopedPath"] = scoped;
            (asset.isScene ? sceneRows : resourceRows).push_back(std::move(row));
        }
        // Both maps are written as soon as one has rows. A scope with three resources and no
        // scenes still gets a ScopedSceneMap, whose "m_Values" is an empty array.
        if (sceneRows.empty() && resourceRows.empty()) continue;
        tables.push_back({module.SubmoduleName + "/ScopedSceneMap", "object",
                          Text(Table("VumoScopedAssetMaps.ScopedAssetMap", "m_Values", std::move(sceneRows)))});
        tables.push_back({module.SubmoduleName + "/ScopedResourceMap", "object",
                          Text(Table("VumoScopedAssetMaps.ScopedAssetMap", "m_Values", std::move(resourceRows)))});
    }
    return tables;
}

// Each bundle's `declared` must be set, as it is read without a check. Records follow the order of
// `bundles`, and the object has no "$type", since it does not go through Table.
ordered_json GeneratedTables::AssetBundleMap(const ContentProject& project, const std::vector<BuiltBundle>& bundles) {
    ordered_json map = ordered_json::object();
    map["remoteAdaptorTypes"] = project.remoteAdaptorTypes();
    ordered_json records = ordered_json::array();
    for (const BuiltBundle& bundle : bundles) {
        ordered_json record = ordered_json::object();
        record["name"] = bundle.declared->name;
        record["hash"] = bundle.hash.ToString();
        record["crc"] = bundle.crc;
        record["path"] = bundle.declared->path;
        record["size"] = static_cast<std::int64_t>(bundle.bytes.size());
        ordered_json channels = ordered_json::array();
        // "Unknown" is dropped from a bundle's channels, so a bundle declaring only that gets an
        // empty array. The remoteAdaptorTypes list above is written unfiltered.
        for (const std::string& channel : bundle.declared->adaptorTypes)
            if (channel != "Unknown") channels.push_back(channel);
        record["adaptorTypes"] = std::move(channels);
        record["installTimeDelivery"] = bundle.declared->installTimeDelivery;
        records.push_back(std::move(record));
    }
    map["assetBundles"] = std::move(records);
    return map;
}

// A clash of scoped paths does not stop this: the tables are returned all the same, and the error
// shows only in diagnostics. The bundles must be built first, as the catalogue records their hash,
// crc and size.
std::vector<GeneratedTable> GeneratedTables::All(const ContentProject& project, const std::vector<BuiltBundle>& bundles,
                                                 Diagnostics& diagnostics) {
    std::vector<GeneratedTable> tables = {
        {"ResourceMap", "object", Text(ResourceMap(project))},
        {"SceneMap", "object", Text(SceneMap(project))},
        {"SubmoduleMap", "object", Text(SubmoduleMap(project))},
        {"AssetBundleMap", "text", Text(AssetBundleMap(project, bundles))},
    };
    for (GeneratedTable& scoped : ScopedMaps(project, diagnostics)) tables.push_back(std::move(scoped));
    return tables;
}

} // namespace pipkin::content
