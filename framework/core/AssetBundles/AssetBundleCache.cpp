// AssetBundleCache: asks the engine's download cache for a version.
#include "framework/core/AssetBundles/AssetBundleCache.h"

#include "framework/core/AssetBundles/AssetBundleMap.h"

#include "engine/io/BundleCache.h"

#include <algorithm>

namespace VumoCore::AssetBundles {

bool AssetBundleCache::IsAssetBundleCached(const std::string& name, const engine::Hash128& hash) {
    // Answers before the cache is asked, so a name the catalogue lacks comes out as not cached.
    if (!hash.isValid()) return false;
    auto versions = engine::BundleCache::GetCachedVersions(name);
    // Only an equal hash counts: another version cached under the same name still gives false.
    return std::find(versions.begin(), versions.end(), hash) != versions.end();
}

bool AssetBundleCache::IsAssetBundleCached(const std::string& name) {
    return IsAssetBundleCached(name, AssetBundleMap::Instance().GetAssetBundleHash(name));
}

} // namespace VumoCore::AssetBundles
