// SceneMap: reading and indexing the built-in table, and the asset-path-to-scene-path rule.
#include "framework/core/Scenes/SceneMap.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Scenes/SceneMapPlayerAdaptor.h"
#include "framework/core/Serialization/JsonFields.h"
#include "framework/core/internal/PathGuidIndex.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

namespace VumoCore::Scenes {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterSceneMap() { engine::TypeRegistry::Register<SceneMap>(); }

// Throws instead of returning null, so callers can use the result unchecked. No pointer is kept
// here; each call asks engine::Resources again.
engine::Ref<SceneMap> SceneMap::Instance() {
    auto map = engine::Resources::Load<SceneMap>("SceneMap");
    if (!map) throw InvalidOperationException("Could not load scene map.");
    return map;
}

// Refuses every mode, since the lookups below go straight to the player adaptor.
void SceneMap::SetMode(SceneMapMode) { throw InvalidOperationException(); }

bool SceneMap::Contains(const std::string& guid) { return SceneMapPlayerAdaptor::Contains(guid); }
std::string SceneMap::GetAssetBundleName(const std::string& guid) {
    return SceneMapPlayerAdaptor::GetAssetBundleName(guid);
}
std::string SceneMap::GetAssetPath(const std::string& guid) { return SceneMapPlayerAdaptor::GetAssetPath(guid); }
std::string SceneMap::GetScenePath(const std::string& guid) { return SceneMapPlayerAdaptor::GetScenePath(guid); }
SceneReference SceneMap::GetSceneReference(const std::string& assetPath) {
    return SceneMapPlayerAdaptor::GetSceneReference(assetPath);
}

std::string SceneMap::AssetPathToScenePath(const std::string& assetPath) {
    if (assetPath.empty()) return {};
    std::string path = assetPath;
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // A dot counts as the start of an extension only after the last slash, so a dot in a folder
    // name stays.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    // Drop the first part (the project's asset root); empty parts are kept.
    size_t first = path.find('/');
    // Tested after the extension is gone; a path without any slash has nothing below its root.
    if (first == std::string::npos) return {};
    return path.substr(first + 1);
}

void SceneMap::SetValues(std::vector<SceneMapValue> values) {
    m_Values = std::move(values);
    // The index holds row numbers into m_Values, so it must be rebuilt whenever the rows are
    // replaced.
    OnAfterDeserialize();
}

void SceneMap::Deserialize(const nlohmann::json& json) {
    // Drops earlier rows so that a second read replaces them. This fills the rows only;
    // OnAfterDeserialize has to follow before Lookup can find them.
    m_Values.clear();
    for (const auto& row : internal::ArrayField(json, "m_Values")) {
        m_Values.push_back({internal::StringField(row, "AssetPath"), internal::StringField(row, "Guid"),
                            internal::StringField(row, "AssetBundleName")});
    }
}

void SceneMap::OnAfterDeserialize() {
    m_Indexes = internal::BuildPathGuidIndex(m_Values.size(), internal::RowKeys(m_Values), "[SceneMap]");
}

// The key may be an asset path or a GUID. An unknown key gives an empty row, and the negative
// result must be caught before the cast to an unsigned index.
SceneMapValue SceneMap::Lookup(const std::string& key) const {
    const int row = internal::FindPathGuid(m_Indexes, key, internal::RowKeys(m_Values));
    if (row < 0) return {};
    return m_Values[static_cast<size_t>(row)];
}

} // namespace VumoCore::Scenes
