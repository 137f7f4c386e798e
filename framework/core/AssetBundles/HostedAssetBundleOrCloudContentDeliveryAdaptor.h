// HostedAssetBundleOrCloudContentDeliveryAdaptor: waits for the download-region check, then
// fetches through the hosted channel for devices outside the restricted regions and through the
// cloud channel for all others (restricted or undetermined), and calls its completion callback
// once when the fetch has finished, successfully or not.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/AssetBundleMetadata.h"
#include "framework/core/AssetBundles/internal/AdaptorBase.h"

#include <functional>
#include <memory>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API HostedAssetBundleOrCloudContentDeliveryAdaptor final : public internal::AdaptorBase {
public:
    using CompleteCallback = std::function<void(HostedAssetBundleOrCloudContentDeliveryAdaptor&)>;

    static std::shared_ptr<HostedAssetBundleOrCloudContentDeliveryAdaptor> Create(const AssetBundleMetadata& entry,
                                                                                  bool downloadOnly,
                                                                                  CompleteCallback onComplete);

    // Unknown until the channel is chosen.
    AssetBundleAdaptorType adaptorType() const override { return m_AdaptorType; }
    bool canSkipLowDiskSpaceCheck() const override { return m_IsCached; }
    void Dispose() override;

private:
    HostedAssetBundleOrCloudContentDeliveryAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<HostedAssetBundleOrCloudContentDeliveryAdaptor> self,
                               AssetBundleMetadata entry, CompleteCallback onComplete);

    AssetBundleAdaptorType m_AdaptorType = AssetBundleAdaptorType::Unknown;
    bool m_IsCached = false;
    std::shared_ptr<IAssetBundleAdaptor> m_Adaptor;
};

} // namespace VumoCore::AssetBundles
