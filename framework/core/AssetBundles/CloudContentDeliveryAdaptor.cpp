// CloudContentDeliveryAdaptor: the cloud address from the current options, then the shared download.
#include "framework/core/AssetBundles/CloudContentDeliveryAdaptor.h"

#include "framework/core/AssetBundles/CloudContentDeliveryHostProvider.h"
#include "framework/core/AssetBundles/CloudContentDeliveryOptions.h"

#include "engine/core/Debug.h"

namespace VumoCore::AssetBundles {

namespace {
// Fetches one bundle from the cloud content-delivery service. Create starts Run on the loader; Run
// gets the current options, turns the project and bucket ids into a base address and leaves the
// transfer to the shared Download. A missing set of options or a missing id is logged, reported
// through Fail and ends the routine before any download.
const internal::WebDownloadAdaptor::Texts kCloudContentDeliveryTexts{
    "[CCD] ", "[CloudContentDeliveryAdaptor]",
    "[CloudContentDeliveryAdaptor] Failed to clear cache for asset bundle name = "};
} // namespace

std::shared_ptr<CloudContentDeliveryAdaptor> CloudContentDeliveryAdaptor::Create(const AssetBundleMetadata& entry,
                                                                                 bool downloadOnly) {
    auto adaptor = std::shared_ptr<CloudContentDeliveryAdaptor>(new CloudContentDeliveryAdaptor());
    // Set before the routine starts, so no step of it can run with the flag unset.
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->StartOnLoader(Run(adaptor, entry));
    return adaptor;
}

// The entry is taken by value: the routine outlives the call to Create, whose argument is just a
// reference.
engine::Routine CloudContentDeliveryAdaptor::Run(std::shared_ptr<CloudContentDeliveryAdaptor> self,
                                                 AssetBundleMetadata entry) {
    if (!self->Begin(entry, kCloudContentDeliveryTexts)) co_return;
    engine::Ref<CloudContentDeliveryOptions> options;
    try {
        options = CloudContentDeliveryOptionsUtil::GetCurrentOptions();
    } catch (const std::exception& e) {
        // A throwing options source leaves options null, so it goes on into the branch below and
        // fails like missing options.
        engine::Debug::LogError(std::string("[CloudContentDeliveryAdaptor] Could not get the options: ") + e.what());
    }
    if (!options) {
        engine::Debug::LogError("[CloudContentDeliveryAdaptor] No cloud content delivery options for asset bundle " +
                                entry.Name());
        self->Fail(kCloudContentDeliveryTexts, "Missing cloud content delivery options");
        co_return;
    }
    // The host part comes from the provider's process-wide HostAddress, not from the options
    // object; an empty result means that one of the ids is empty.
    std::string base = CloudContentDeliveryHostProvider::GetRequestUrl(options->ProjectId(), options->BucketId());
    if (base.empty()) {
        engine::Debug::LogError(
            "[CloudContentDeliveryAdaptor] The cloud content delivery options lack a project or bucket id");
        self->Fail(kCloudContentDeliveryTexts, "Missing cloud content delivery project or bucket id");
        co_return;
    }
    co_await Download(self, BundleUrl(base, entry), entry, kCloudContentDeliveryTexts);
}

} // namespace VumoCore::AssetBundles
