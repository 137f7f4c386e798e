// AssetBundleOptions: how the running app gets its assets, fixed in the player: from asset
// bundles, never from the authoring project's asset database. The setters change nothing.
#pragma once

namespace VumoCore::AssetBundles {

struct AssetBundleOptions {
    static constexpr bool UseAssetBundlesInEditor() { return true; }
    static void SetUseAssetBundlesInEditor(bool) {}
    static constexpr bool UseAssetDatabaseInEditor() { return false; }
    static void SetUseAssetDatabaseInEditor(bool) {}
};

} // namespace VumoCore::AssetBundles
