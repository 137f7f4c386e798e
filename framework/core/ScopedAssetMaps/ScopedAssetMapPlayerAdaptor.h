// ScopedAssetMapPlayerAdaptor: the scoped maps from the built-in resources.
#pragma once

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

namespace VumoScopedAssetMaps {

class ScopedAssetMapPlayerAdaptor {
public:
    // "<scope>/ScopedSceneMap"; null when missing or of another kind.
    static engine::Ref<ScopedAssetMap> LoadScopedSceneMap(const std::string& scopeName);
    // "<scope>/ScopedResourceMap"; null when missing or of another kind.
    static engine::Ref<ScopedAssetMap> LoadScopedResourceMap(const std::string& scopeName);
    static void UnloadScopeAssetMap(const engine::Ref<ScopedAssetMap>& map);
};

} // namespace VumoScopedAssetMaps
