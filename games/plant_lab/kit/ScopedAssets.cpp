// Scoped asset loads through the framework's maps and synchronous loader.
#include "games/plant_lab/kit/ScopedAssets.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

namespace Gruvio::ScopedAssets {

// Resolves the path to a reference, loads it and hands the asset back only if it is an instance of
// the requested type. The typed overload in the header passes T's type here, then casts the
// result.
engine::Ref<engine::Object> Load(const std::string& scopedPath, const engine::Type& type) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load(reference, type);
    if (!request) return nullptr;
    auto asset = request->asset();
    return type.IsInstance(asset.get()) ? asset : nullptr;
}

} // namespace Gruvio::ScopedAssets
