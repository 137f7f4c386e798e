// A game's way to an asset of its content by path: looked up in the game's scoped asset map and
// loaded at once, or, for the second form, else taken from the loaded bundles under the game's
// resource folder. Null when neither has it or it does not load; the caller says what is missing
// in its own words.
#pragma once

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Ref.h"

#include <string>

namespace GamesKit {

// The asset at `scopedPath` in the game's scope.
template <class T>
engine::Ref<T> LoadScopedAsset(const std::string& scopedPath) {
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference))
            return request->template assetAs<T>();
    return nullptr;
}

// The asset at `path` in the game's scope, else in a loaded bundle at `resourceFolder` + `path`.
template <class T>
engine::Ref<T> LoadScopedOrBundledAsset(const std::string& path, const std::string& resourceFolder) {
    if (auto asset = LoadScopedAsset<T>(path)) return asset;
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle && bundle->isLoaded())
            if (auto asset = bundle->template LoadAsset<T>(resourceFolder + path)) return asset;
    return nullptr;
}

} // namespace GamesKit
