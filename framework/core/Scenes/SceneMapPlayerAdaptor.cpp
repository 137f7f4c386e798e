// The scene map's lookups, answered from the built-in table each time.
#include "framework/core/Scenes/SceneMapPlayerAdaptor.h"

#include "framework/core/Scenes/SceneMap.h"

namespace VumoCore::Scenes {

// Answers each scene query by asking SceneMap for its instance anew and reading one row, so this
// adaptor keeps no state of its own.
bool SceneMapPlayerAdaptor::Contains(const std::string& guid) { return SceneMap::Instance()->HasValueForGuid(guid); }

std::string SceneMapPlayerAdaptor::GetAssetBundleName(const std::string& guid) {
    return SceneMap::Instance()->ValueForGuid(guid).AssetBundleName;
}

std::string SceneMapPlayerAdaptor::GetAssetPath(const std::string& guid) {
    return SceneMap::Instance()->ValueForGuid(guid).AssetPath;
}

// Two steps: the GUID gives the asset path, then the path rule cuts it, so an empty asset path
// gives an empty scene path.
std::string SceneMapPlayerAdaptor::GetScenePath(const std::string& guid) {
    return SceneMap::AssetPathToScenePath(GetAssetPath(guid));
}

SceneReference SceneMapPlayerAdaptor::GetSceneReference(const std::string& assetPath) {
    return SceneReference(SceneMap::Instance()->ValueForAssetPath(assetPath).Guid);
}

} // namespace VumoCore::Scenes
