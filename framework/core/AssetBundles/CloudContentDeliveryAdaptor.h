// CloudContentDeliveryAdaptor: downloads a bundle from the cloud content-delivery service:
// <service address for the project>/client_api/v1/buckets/<bucket>/entry_by_path/content/?path=
// /<path>/<name>, through the engine's bundle cache. Failures begin with "[CCD] "; missing options
// (no options source installed, or no options component) end the fetch with an error.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/AssetBundleMetadata.h"
#include "framework/core/AssetBundles/internal/WebDownloadAdaptor.h"

#include <memory>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API CloudContentDeliveryAdaptor final : public internal::WebDownloadAdaptor {
public:
    static std::shared_ptr<CloudContentDeliveryAdaptor> Create(const AssetBundleMetadata& entry, bool downloadOnly);

    AssetBundleAdaptorType adaptorType() const override { return AssetBundleAdaptorType::CloudContentDelivery; }

private:
    CloudContentDeliveryAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<CloudContentDeliveryAdaptor> self, AssetBundleMetadata entry);
};

} // namespace VumoCore::AssetBundles
