// HostedAssetBundleAdaptor: downloads a bundle from the maker's asset host: the host the shared
// host lookup found, else the authored default host, then <host>/<path>/<name> through the
// engine's bundle cache (name + hash, checked against the catalogue's CRC). Failures begin with
// "[HAB] ". A version already cached needs no disk space and no download.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/AssetBundleMetadata.h"
#include "framework/core/AssetBundles/HostedAssetBundleHostProvider.h"
#include "framework/core/AssetBundles/internal/WebDownloadAdaptor.h"

#include <memory>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API HostedAssetBundleAdaptor final : public internal::WebDownloadAdaptor {
public:
    static std::shared_ptr<HostedAssetBundleAdaptor> Create(const AssetBundleMetadata& entry, bool downloadOnly);

    AssetBundleAdaptorType adaptorType() const override { return AssetBundleAdaptorType::HostedAssetBundle; }

    // The lookup shared by all hosted fetches: a running one is shared, a finished answer is
    // reused until it expires. Raises InvalidOperationException without
    // HostedAssetBundlePrefs_Generated.
    static std::shared_ptr<HostedAssetBundleHostProvider> GetHostProvider(const engine::Ref<engine::Component>& runner);
    static void ResetForTesting();

private:
    HostedAssetBundleAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<HostedAssetBundleAdaptor> self, AssetBundleMetadata entry);
};

} // namespace VumoCore::AssetBundles
