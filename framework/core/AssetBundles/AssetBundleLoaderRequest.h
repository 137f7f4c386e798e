// AssetBundleLoaderRequest: a waitable request that holds one reference on a bundle's handle
// (AssetBundleReference) from its construction until Dispose (or its destruction).
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/AssetBundleReference.h"

#include <memory>
#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API AssetBundleLoaderRequest : public engine::CustomYieldInstruction {
public:
    // FindOrCreateReference(name), then Retain on it.
    explicit AssetBundleLoaderRequest(const std::string& assetBundleName);
    ~AssetBundleLoaderRequest() override;
    AssetBundleLoaderRequest(const AssetBundleLoaderRequest&) = delete;
    AssetBundleLoaderRequest& operator=(const AssetBundleLoaderRequest&) = delete;

    engine::Ref<engine::AssetBundle> assetBundle() const;
    std::string error() const;
    float progress() const;
    bool keepWaiting() const override;
    const std::shared_ptr<AssetBundleReference>& reference() const { return m_AssetBundleReference; }

    // Gives back the reference exactly as Release does, then forgets the handle; a second call
    // does nothing.
    void Dispose();

private:
    std::shared_ptr<AssetBundleReference> m_AssetBundleReference;
};

} // namespace VumoCore::AssetBundles
