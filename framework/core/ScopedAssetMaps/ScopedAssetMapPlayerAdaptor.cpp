// ScopedAssetMapPlayerAdaptor: a scope's maps from the built-in resources.
#include "framework/core/ScopedAssetMaps/ScopedAssetMapPlayerAdaptor.h"

#include "engine/core/Resources.h"

namespace VumoScopedAssetMaps {

// Builds the resource name from the scope name and hands loading and unloading to the engine's
// Resources; nothing is remembered here, so keeping the returned map is the caller's task.
engine::Ref<ScopedAssetMap> ScopedAssetMapPlayerAdaptor::LoadScopedSceneMap(const std::string& scopeName) {
    return engine::Resources::Load<ScopedAssetMap>(scopeName + "/ScopedSceneMap");
}

engine::Ref<ScopedAssetMap> ScopedAssetMapPlayerAdaptor::LoadScopedResourceMap(const std::string& scopeName) {
    return engine::Resources::Load<ScopedAssetMap>(scopeName + "/ScopedResourceMap");
}

// A null map is accepted and ignored.
void ScopedAssetMapPlayerAdaptor::UnloadScopeAssetMap(const engine::Ref<ScopedAssetMap>& map) {
    if (map) engine::Resources::UnloadAsset(map);
}

} // namespace VumoScopedAssetMaps
