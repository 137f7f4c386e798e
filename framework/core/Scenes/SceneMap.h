// SceneMap: the built-in table (resource "SceneMap") that turns a scene's GUID into its asset
// path and asset bundle, indexed after loading by asset path and by GUID together; and the rule
// that turns an asset path into the engine's scene path.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"
#include "framework/core/Scenes/SceneReference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VumoCore::Scenes {

struct SceneMapValue {
    std::string AssetPath;
    std::string Guid;
    std::string AssetBundleName;
    bool IsEmpty() const { return Guid.empty(); }
};

enum class SceneMapMode { Editor = 0, Player = 1 };

class FRAMEWORK_CORE_API SceneMap : public engine::ScriptableObject {
public:
    // The built-in table; raises InvalidOperationException "Could not load scene map." without it.
    static engine::Ref<SceneMap> Instance();
    static SceneMapMode Mode() { return SceneMapMode::Player; }
    static void SetMode(SceneMapMode mode);

    static bool Contains(const std::string& guid);
    static std::string GetAssetBundleName(const std::string& guid);
    static std::string GetAssetPath(const std::string& guid);
    static std::string GetScenePath(const std::string& guid);
    // The empty reference when the path is unknown.
    static SceneReference GetSceneReference(const std::string& assetPath);
    // "Assets/Games/Menu/Main.scene" -> "Games/Menu/Main"; empty for an empty path, and for a path
    // of a single part.
    static std::string AssetPathToScenePath(const std::string& assetPath);

    SceneMapValue ValueForAssetPath(const std::string& assetPath) const { return Lookup(assetPath); }
    SceneMapValue ValueForGuid(const std::string& guid) const { return Lookup(guid); }
    bool HasValueForAssetPath(const std::string& assetPath) const { return !Lookup(assetPath).IsEmpty(); }
    bool HasValueForGuid(const std::string& guid) const { return !Lookup(guid).IsEmpty(); }

    const std::vector<SceneMapValue>& Values() const { return m_Values; }
    void SetValues(std::vector<SceneMapValue> values);

    void Deserialize(const nlohmann::json& json) override;
    void OnAfterDeserialize() override;

private:
    SceneMapValue Lookup(const std::string& key) const;

    std::vector<SceneMapValue> m_Values;
    std::vector<std::uint32_t> m_Indexes; // see internal/PathGuidIndex.h
};

} // namespace VumoCore::Scenes
