// AssetBundleCache: whether a version of a bundle (its name and catalogue hash) is in the engine's
// download cache. The zero hash counts as no version.
#pragma once

#include "framework/core/Export.h"

#include "engine/io/Hash128.h"
#include "framework/core/AssetBundles/AssetBundleMetadata.h"

#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API AssetBundleCache {
public:
    static bool IsAssetBundleCached(const std::string& name, const engine::Hash128& hash);
    // The hash comes from the catalogue (zero for a name not in it).
    static bool IsAssetBundleCached(const std::string& name);
    static bool IsAssetBundleCached(const AssetBundleMetadata& metadata) {
        return IsAssetBundleCached(metadata.Name(), metadata.Hash());
    }
};

} // namespace VumoCore::AssetBundles
