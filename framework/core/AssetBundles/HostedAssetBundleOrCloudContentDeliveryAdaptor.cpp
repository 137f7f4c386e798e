// HostedAssetBundleOrCloudContentDeliveryAdaptor: wait for the region, then run and mirror one channel.
#include "framework/core/AssetBundles/HostedAssetBundleOrCloudContentDeliveryAdaptor.h"

#include "framework/core/AssetBundles/AssetBundleCache.h"
#include "framework/core/AssetBundles/CloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleAdaptor.h"
#include "framework/core/DownloadRegion/DownloadRegionService.h"

namespace VumoCore::AssetBundles {

// Chooses one of two delivery channels by download region and mirrors the chosen adaptor's state
// into its own. Create puts Run on the loader; Run checks the entry, waits for the region
// operation, creates the inner adaptor and copies its progress every frame, then its error and
// bundle once it stops waiting. The completion callback comes last, so it sees the final state.
// Run holds a shared pointer to the adaptor, which keeps it alive as long as the routine exists.
std::shared_ptr<HostedAssetBundleOrCloudContentDeliveryAdaptor> HostedAssetBundleOrCloudContentDeliveryAdaptor::Create(
    const AssetBundleMetadata& entry, bool downloadOnly, CompleteCallback onComplete) {
    auto adaptor = std::shared_ptr<HostedAssetBundleOrCloudContentDeliveryAdaptor>(
        new HostedAssetBundleOrCloudContentDeliveryAdaptor());
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->StartOnLoader(Run(adaptor, entry, std::move(onComplete)));
    return adaptor;
}

engine::Routine HostedAssetBundleOrCloudContentDeliveryAdaptor::Run(
    std::shared_ptr<HostedAssetBundleOrCloudContentDeliveryAdaptor> self, AssetBundleMetadata entry,
    CompleteCallback onComplete) {
    using DownloadRegion::DownloadRegionService;
    self->m_AssetBundle.reset();
    self->m_AssetBundleName = entry.Name();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    // Stays true on the early failure below, so an entry that will fetch nothing is not held to
    // the disk space check.
    self->m_IsCached = true;
    if (entry.Name().empty() || !entry.Hash().isValid()) {
        self->m_Error =
            entry.Name().empty() ? "[HABorCCD] Missing asset bundle name" : "[HABorCCD] Missing asset bundle hash";
        self->m_KeepWaiting = false;
        co_return;
    }
    self->m_IsCached = AssetBundleCache::IsAssetBundleCached(entry);

    // Only an explicit NotRestricted turns this on; without a service, or with another result, the
    // cloud channel is used.
    bool hosted = false;
    if (auto service = DownloadRegionService::Instance()) {
        auto operation = service->DownloadRegionOperation();
        co_await operation;
        hosted = operation->Result() == DownloadRegion::DownloadRegion::NotRestricted;
    }
    if (hosted) {
        self->m_AdaptorType = AssetBundleAdaptorType::HostedAssetBundle;
        self->m_Adaptor = HostedAssetBundleAdaptor::Create(entry, self->m_DownloadOnly);
    } else {
        self->m_AdaptorType = AssetBundleAdaptorType::CloudContentDelivery;
        self->m_Adaptor = CloudContentDeliveryAdaptor::Create(entry, self->m_DownloadOnly);
    }
    // The pointer is tested again after every frame because Dispose resets it.
    while (self->m_Adaptor && self->m_Adaptor->keepWaiting()) {
        self->m_Progress = self->m_Adaptor->progress();
        co_await engine::NextFrame();
    }
    if (!self->m_Adaptor) co_return; // disposed meanwhile
    // Results are copied before m_KeepWaiting drops, so a poller that sees the wait end finds them
    // in place.
    self->m_Error = self->m_Adaptor->error();
    self->m_AssetBundle = self->m_Adaptor->assetBundle();
    self->m_Progress = self->m_Adaptor->progress();
    self->m_KeepWaiting = false;
    if (onComplete) onComplete(*self);
}

void HostedAssetBundleOrCloudContentDeliveryAdaptor::Dispose() {
    m_Routine.Stop();
    // Stopping m_Routine does not reach the inner adaptor, which runs its own routine and
    // requests.
    if (m_Adaptor) m_Adaptor->Dispose();
    m_Adaptor.reset();
    ClearState();
}

} // namespace VumoCore::AssetBundles
