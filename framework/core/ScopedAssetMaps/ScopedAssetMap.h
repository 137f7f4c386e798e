// ScopedAssetMap: per-game maps from a short scoped path (relative to the game's "_Resources_",
// "Resources" or "_Scenes_" folder, extension kept) to an asset's GUID. Each game (scope) has a
// scene map and a resource map among the built-in resources ("<scope>/ScopedSceneMap",
// "<scope>/ScopedResourceMap"); the shell loads a game's scope when it enters the game and unloads
// it when it leaves. Lookups walk the loaded maps in load order. Main thread only.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"
#include "framework/core/Resources/IResourceReference.h"
#include "framework/core/Scenes/SceneReference.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VumoScopedAssetMaps {

struct ScopedAssetMapValue {
    std::string Guid;
    std::string ScopedPath;
    bool IsEmpty() const { return Guid.empty(); }
};

enum class ScopedAssetMapMode { Editor = 0, Player = 1 };

class FRAMEWORK_CORE_API ScopedAssetMap : public engine::ScriptableObject {
public:
    using Table = std::vector<std::pair<std::string, engine::Ref<ScopedAssetMap>>>;

    static const Table& LoadedSceneMapsByScopeName();
    static const Table& LoadedResourceMapsByScopeName();

    // Loads the scope's two maps; loading a scope twice logs an error and keeps the first maps.
    // The path is only read by the authoring tool.
    static void LoadAssetScope(const std::string& scopeName, const std::string& scopePath = {});
    static void UnloadAssetScope(const std::string& scopeName);
    // A new in-memory reference from the first loaded map that knows the path; null when none does.
    static engine::Ref<VumoCore::Resources::IResourceReference> GetResourceReference(
        const std::string& scopedResourcePath);
    // The empty reference when no loaded map knows the path.
    static VumoCore::Scenes::SceneReference GetSceneReference(const std::string& scopedAssetPath);

    static engine::Ref<ScopedAssetMap> LoadScopedSceneMap(const std::string& scopeName,
                                                          const std::string& scopedAssetPath = {});
    static engine::Ref<ScopedAssetMap> LoadScopedResourceMap(const std::string& scopeName,
                                                             const std::string& scopedAssetPath = {});
    static void UnloadScopedAssetMap(const engine::Ref<ScopedAssetMap>& map);

    static ScopedAssetMapMode Mode() { return ScopedAssetMapMode::Player; }
    static void SetMode(ScopedAssetMapMode mode);

    ScopedAssetMapValue ValueForScopedAssetPath(const std::string& path) const { return Lookup(path); }
    ScopedAssetMapValue ValueForGuid(const std::string& guid) const { return Lookup(guid); }
    bool HasValueForScopedAssetPath(const std::string& path) const { return !Lookup(path).IsEmpty(); }
    bool HasValueForGuid(const std::string& guid) const { return !Lookup(guid).IsEmpty(); }

    const std::vector<ScopedAssetMapValue>& Values() const { return m_Values; }
    // Replaces the rows and rebuilds the index.
    void SetValues(std::vector<ScopedAssetMapValue> values);

    void Deserialize(const nlohmann::json& json) override;
    void OnAfterDeserialize() override;

    static void ResetForTesting();

private:
    ScopedAssetMapValue Lookup(const std::string& key) const;

    std::vector<ScopedAssetMapValue> m_Values;
    std::unordered_map<std::string, int> m_Indexes;
};

} // namespace VumoScopedAssetMaps
