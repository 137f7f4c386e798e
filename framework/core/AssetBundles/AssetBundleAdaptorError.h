// Error texts of the bundle layer that the app's content loader recognises as whole strings.
#pragma once

namespace VumoCore::AssetBundles {

struct AssetBundleAdaptorError {
    // Reserved for adaptors that find no network; no adaptor of this program produces it.
    static constexpr const char* NoInternet = "VumoCore.AssetBundles.AssetBundleAdaptorError.NoInternet";
};

} // namespace VumoCore::AssetBundles
