// ScopedAssetMapEditorAdaptor: the authoring tool's scoped maps, filled from a scope's project
// folder (the app has no project: those loads raise InvalidOperationException), and the rule that
// gives a project path its scoped path.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include <string>

namespace VumoScopedAssetMaps {

class FRAMEWORK_CORE_API ScopedAssetMapEditorAdaptor {
public:
    static engine::Ref<ScopedAssetMap> LoadScopedSceneMap(const std::string& scopeName, const std::string& scopePath);
    static engine::Ref<ScopedAssetMap> LoadScopedResourceMap(const std::string& scopeName,
                                                             const std::string& scopePath);
    static void UnloadScopedAssetMap(const engine::Ref<ScopedAssetMap>& map);

    // What follows the last "_Resources_" folder, else the last "Resources" folder; else empty.
    static std::string GetScopedResourcePath(const std::string& assetPath);
    // What follows the last "_Scenes_" folder; else empty.
    static std::string GetScopedSceneAssetPath(const std::string& assetPath);
    // The parts after the last folder named directory, joined with "/"; the whole path when the
    // folder is not among its parts.
    static std::string GetSubPathFromDirectory(const std::string& path, const std::string& directory);
};

} // namespace VumoScopedAssetMaps
