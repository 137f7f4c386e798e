// HostedAssetBundleAdaptor: the shared host lookup, the host choice, then the shared download.
#include "framework/core/AssetBundles/HostedAssetBundleAdaptor.h"

#include "framework/core/AssetBundles/HostedAssetBundlePrefs_Generated.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace VumoCore::AssetBundles {

namespace {
// Fetches one bundle from the maker's asset host. Create starts Run on the loader; Run waits for a
// host lookup that is shared by all hosted fetches, picks the found host or the authored default
// and leaves the transfer to the shared Download. The shared lookup lives in a process-wide slot
// that GetHostProvider fills on demand and replaces once its answer has expired.
const internal::WebDownloadAdaptor::Texts kHostedAssetBundleTexts{
    "[HAB] ", "[HostedAssetBundleAdaptor]", "[HostedAssetBundleAdaptor] Failed to clear cash for asset bundle name = "};

std::shared_ptr<HostedAssetBundleHostProvider>& SharedHostProvider() {
    static auto* shared = new std::shared_ptr<HostedAssetBundleHostProvider>();
    return *shared;
}
} // namespace

std::shared_ptr<HostedAssetBundleHostProvider> HostedAssetBundleAdaptor::GetHostProvider(
    const engine::Ref<engine::Component>& runner) {
    auto& shared = SharedHostProvider();
    // A running lookup does not count as expired, so fetches that start meanwhile join it. A
    // failed lookup is also reused until its expiry, which avoids a new request for every bundle.
    if (shared && shared->HasExpiredData()) {
        shared->Cancel();
        shared.reset();
    }
    if (!shared) {
        // Without the authored prefs this raises before the slot is filled, so a later call tries
        // again.
        std::string url = HostedAssetBundleHostProvider::GetRequestUrl(
            HostedAssetBundlePrefs_Generated::Instance()->HostProviderUrl());
        // The first caller's runner carries the lookup's routines for everyone who shares it.
        shared = HostedAssetBundleHostProvider::Create(runner, url);
    }
    return shared;
}

// Empties the slot only; a fetch that is already waiting keeps its own share of the lookup.
void HostedAssetBundleAdaptor::ResetForTesting() { SharedHostProvider().reset(); }

std::shared_ptr<HostedAssetBundleAdaptor> HostedAssetBundleAdaptor::Create(const AssetBundleMetadata& entry,
                                                                           bool downloadOnly) {
    auto adaptor = std::shared_ptr<HostedAssetBundleAdaptor>(new HostedAssetBundleAdaptor());
    // Must precede StartOnLoader, after which the routine may run at any time.
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->StartOnLoader(Run(adaptor, entry));
    return adaptor;
}

engine::Routine HostedAssetBundleAdaptor::Run(std::shared_ptr<HostedAssetBundleAdaptor> self,
                                              AssetBundleMetadata entry) {
    if (!self->Begin(entry, kHostedAssetBundleTexts)) co_return;
    std::shared_ptr<HostedAssetBundleHostProvider> provider;
    std::string defaultHost;
    try {
        // Both need the authored prefs; without them the fetch fails instead of throwing.
        provider = GetHostProvider(self->m_Routine.runner());
        // Read even when the lookup is already shared, and before the wait, so missing prefs end
        // the fetch at once.
        defaultHost = HostedAssetBundlePrefs_Generated::Instance()->DefaultHost();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[HostedAssetBundleAdaptor] ") + e.what());
        self->Fail(kHostedAssetBundleTexts, e.what());
        co_return;
    }
    co_await provider;
    // A failed lookup is no error for the fetch: any state but Complete, or a Complete answer with
    // an empty host, selects the default host.
    std::string base = provider->State() == HostProviderState::Complete && !provider->HostName().empty()
                           ? provider->HostName()
                           : defaultHost;
    // Reached with nothing in hand when the lookup gave no host and the authored default is empty
    // too.
    if (base.empty()) {
        engine::Debug::LogError("[HostedAssetBundleAdaptor] No asset host for asset bundle " + entry.Name());
        self->Fail(kHostedAssetBundleTexts, "No asset host");
        co_return;
    }
    co_await Download(self, BundleUrl(base, entry), entry, kHostedAssetBundleTexts);
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kHostedAssetBundleAdaptorReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: hosted bundle host provider",
                                   [] { VumoCore::AssetBundles::HostedAssetBundleAdaptor::ResetForTesting(); });
} // namespace
