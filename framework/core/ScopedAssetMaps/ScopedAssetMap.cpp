// ScopedAssetMap: the tables of loaded scopes, scope loading and unloading, and the index.
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMapPlayerAdaptor.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace VumoScopedAssetMaps {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterScopedAssetMap() { engine::TypeRegistry::Register<ScopedAssetMap>(); }

namespace {

// Both tables are created on first use and never destroyed, so code that runs late at shutdown can
// still reach them. They are vectors rather than maps because load order matters: lookups take the
// first scope that knows a path.
ScopedAssetMap::Table& SceneTable() {
    static auto* table = new ScopedAssetMap::Table();
    return *table;
}
ScopedAssetMap::Table& ResourceTable() {
    static auto* table = new ScopedAssetMap::Table();
    return *table;
}
// Linear scan by scope name; returns end() when the scope is not loaded. Adding or erasing a row
// can invalidate the result.
ScopedAssetMap::Table::iterator Find(ScopedAssetMap::Table& table, const std::string& scope) {
    return std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == scope; });
}
} // namespace

const ScopedAssetMap::Table& ScopedAssetMap::LoadedSceneMapsByScopeName() { return SceneTable(); }
const ScopedAssetMap::Table& ScopedAssetMap::LoadedResourceMapsByScopeName() { return ResourceTable(); }

void ScopedAssetMap::SetMode(ScopedAssetMapMode) { throw VumoCore::InvalidOperationException(); }

// The scene table is checked first, and a hit returns before the resource table is touched, so
// loading a complete scope twice logs one error, not two.
void ScopedAssetMap::LoadAssetScope(const std::string& scopeName, const std::string&) {
    auto& scenes = SceneTable();
    if (Find(scenes, scopeName) != scenes.end()) {
        engine::Debug::LogError("[ScopedAssetMap] ScopedSceneMap already added with name: " + scopeName);
        return;
    }
    // A null map gets no row, so a scope may be present in only one of the two tables.
    if (auto map = LoadScopedSceneMap(scopeName)) scenes.emplace_back(scopeName, map);
    auto& resources = ResourceTable();
    if (Find(resources, scopeName) != resources.end()) {
        engine::Debug::LogError("[ScopedAssetMap] ScopedResourceMap already added with name: " + scopeName);
        return;
    }
    if (auto map = LoadScopedResourceMap(scopeName)) resources.emplace_back(scopeName, map);
}

// The two tables are handled independently: a scope that has only a resource map logs an error for
// the scene half and still has its resource map unloaded.
void ScopedAssetMap::UnloadAssetScope(const std::string& scopeName) {
    auto& scenes = SceneTable();
    if (auto it = Find(scenes, scopeName); it != scenes.end()) {
        // The reference is copied out first because erase destroys the row that holds it, and the
        // map is still needed for the unload call.
        auto map = it->second;
        scenes.erase(it);
        UnloadScopedAssetMap(map);
    } else {
        engine::Debug::LogError("[ScopedAssetMap] Could not unload ScopedSceneMap for scope: " + scopeName);
    }
    auto& resources = ResourceTable();
    if (auto it = Find(resources, scopeName); it != resources.end()) {
        auto map = it->second;
        resources.erase(it);
        UnloadScopedAssetMap(map);
    } else {
        engine::Debug::LogError("[ScopedAssetMap] Could not unload ScopedResourceMap for scope: " + scopeName);
    }
}

engine::Ref<VumoCore::Resources::IResourceReference> ScopedAssetMap::GetResourceReference(
    const std::string& scopedResourcePath) {
    for (const auto& [scope, map] : ResourceTable()) {
        // A row with an empty GUID counts as unknown, so the search goes on to the next scope. If
        // scopes A and B, loaded in that order, both know "X.txt", A's GUID is used.
        if (!map || !map->HasValueForScopedAssetPath(scopedResourcePath)) continue;
        return VumoCore::Resources::ResourceReference::Create(map->ValueForScopedAssetPath(scopedResourcePath).Guid);
    }
    return {};
}

VumoCore::Scenes::SceneReference ScopedAssetMap::GetSceneReference(const std::string& scopedAssetPath) {
    for (const auto& [scope, map] : SceneTable()) {
        if (!map || !map->HasValueForScopedAssetPath(scopedAssetPath)) continue;
        return VumoCore::Scenes::SceneReference(map->ValueForScopedAssetPath(scopedAssetPath).Guid);
    }
    return {};
}

engine::Ref<ScopedAssetMap> ScopedAssetMap::LoadScopedSceneMap(const std::string& scopeName, const std::string&) {
    return ScopedAssetMapPlayerAdaptor::LoadScopedSceneMap(scopeName);
}

engine::Ref<ScopedAssetMap> ScopedAssetMap::LoadScopedResourceMap(const std::string& scopeName, const std::string&) {
    return ScopedAssetMapPlayerAdaptor::LoadScopedResourceMap(scopeName);
}

void ScopedAssetMap::UnloadScopedAssetMap(const engine::Ref<ScopedAssetMap>& map) {
    ScopedAssetMapPlayerAdaptor::UnloadScopeAssetMap(map);
}

// The index stores row positions, so it has to be rebuilt whenever the rows are replaced.
void ScopedAssetMap::SetValues(std::vector<ScopedAssetMapValue> values) {
    m_Values = std::move(values);
    OnAfterDeserialize();
}

// Fills the rows only. OnAfterDeserialize must run before the next lookup, since the index still
// describes the earlier rows.
void ScopedAssetMap::Deserialize(const nlohmann::json& json) {
    m_Values.clear();
    for (const auto& row : VumoCore::internal::ArrayField(json, "m_Values"))
        m_Values.push_back(
            {VumoCore::internal::StringField(row, "Guid"), VumoCore::internal::StringField(row, "ScopedPath")});
}

void ScopedAssetMap::OnAfterDeserialize() {
    m_Indexes.clear();
    for (int j = 0; j < static_cast<int>(m_Values.size()); ++j) {
        const auto& row = m_Values[static_cast<size_t>(j)];
        // With rows 0 and 1 both named "A.txt", row 1 is logged and skipped whole: its GUID is not
        // indexed either, though the row stays in Values().
        if (auto it = m_Indexes.find(row.ScopedPath); it != m_Indexes.end()) {
            engine::Debug::LogError("[ScopedAssetMap] A duplicated value for " + row.ScopedPath +
                                    " already exist! Existing guid: " + m_Values[static_cast<size_t>(it->second)].Guid +
                                    ", new guid that will be skipped: " + row.Guid);
            continue;
        }
        m_Indexes.emplace(row.ScopedPath, j);
        // Paths and GUIDs share one index, which lets a single Lookup serve both kinds of key.
        // emplace keeps an existing entry, so a GUID repeated under another path still leads to
        // its first row.
        m_Indexes.emplace(row.Guid, j);
    }
}

// Returns a copy of the row, or a default value whose empty GUID is what the HasValue methods read
// as absent.
ScopedAssetMapValue ScopedAssetMap::Lookup(const std::string& key) const {
    auto it = m_Indexes.find(key);
    if (it == m_Indexes.end()) return {};
    return m_Values[static_cast<size_t>(it->second)];
}

// Drops the rows of both tables without the unload call that UnloadAssetScope makes for each map.
void ScopedAssetMap::ResetForTesting() {
    SceneTable().clear();
    ResourceTable().clear();
}

} // namespace VumoScopedAssetMaps

namespace {
// Registered during static initialization; the constant exists only for that side effect.
const bool kScopedAssetMapReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: scoped asset maps",
                                   [] { VumoScopedAssetMaps::ScopedAssetMap::ResetForTesting(); });
} // namespace
