// SceneMapEditorAdaptor: the scene map's lookups in the authoring tool. The app has no authoring
// project: every operation raises InvalidOperationException.
#pragma once

#include "framework/core/Scenes/SceneReference.h"

#include <string>

namespace VumoCore::Scenes {

class SceneMapEditorAdaptor {
public:
    static bool Contains(const std::string& guid);
    static std::string GetAssetBundleName(const std::string& guid);
    static std::string GetAssetPath(const std::string& guid);
    static std::string GetScenePath(const std::string& guid);
    static SceneReference GetSceneReference(const std::string& assetPath);
};

} // namespace VumoCore::Scenes
