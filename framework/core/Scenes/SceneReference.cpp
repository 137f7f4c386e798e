// SceneReference: reads through the scene map; the empty reference never touches it.
#include "framework/core/Scenes/SceneReference.h"

#include "framework/core/Scenes/SceneMap.h"

namespace VumoCore::Scenes {

std::string SceneReference::AssetBundleName() const {
    return m_Guid.empty() ? std::string() : SceneMap::GetAssetBundleName(m_Guid);
}
std::string SceneReference::AssetPath() const {
    return m_Guid.empty() ? std::string() : SceneMap::GetAssetPath(m_Guid);
}
std::string SceneReference::ScenePath() const {
    return m_Guid.empty() ? std::string() : SceneMap::GetScenePath(m_Guid);
}

} // namespace VumoCore::Scenes
