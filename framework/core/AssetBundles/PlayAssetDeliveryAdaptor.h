// PlayAssetDeliveryAdaptor: obtains a bundle from the app store's asset pack of the same name
// (platform/PlayAssetDelivery.h); in download-only mode it retrieves the pack without loading the
// bundle. Needs no disk space when the pack was already on the device at the start.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/internal/AdaptorBase.h"
#include "platform/PlayAssetDelivery.h"

#include <memory>
#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API PlayAssetDeliveryAdaptor final : public internal::AdaptorBase {
public:
    static std::shared_ptr<PlayAssetDeliveryAdaptor> Create(const std::string& assetBundleName, bool downloadOnly);

    AssetBundleAdaptorType adaptorType() const override { return AssetBundleAdaptorType::PlayAssetDelivery; }
    bool canSkipLowDiskSpaceCheck() const override { return m_IsCached; }
    void Dispose() override;

private:
    PlayAssetDeliveryAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<PlayAssetDeliveryAdaptor> self, std::string name, bool downloadOnly);

    bool m_IsCached = false;
    std::shared_ptr<platform::PlayAssetBundleRequest> m_AssetBundleRequest;
    std::shared_ptr<platform::PlayAssetPackRequest> m_AssetPackRequest;
};

} // namespace VumoCore::AssetBundles
