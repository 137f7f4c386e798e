// AssetBundleLoader: the persistent component on which every asset-bundle routine runs (handles,
// adaptors, host lookups). It has no behaviour of its own. Created on first use on a scene object
// "AssetBundleLoader" that survives scene changes; once the app quits nothing is created any more.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace VumoCore::AssetBundles {

class AssetBundleLoaderRequest;

class FRAMEWORK_CORE_API AssetBundleLoader : public engine::Component {
public:
    // Null while the app quits.
    static engine::Ref<AssetBundleLoader> Instance();
    // A new request holding a reference on the bundle's handle (see AssetBundleReference).
    static std::shared_ptr<AssetBundleLoaderRequest> LoadAsync(const std::string& assetBundleName);
};

} // namespace VumoCore::AssetBundles
