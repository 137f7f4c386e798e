// DownloaderAdaptor: the adaptor slot and the device questions.
#include "hosting/downloader/DownloaderAdaptor.h"

#include "hosting/utils/DebugContext.h"

#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"

#include "engine/core/Application.h"

namespace VumoContentDownloader::Internal {

namespace {
// Answers the downloader's questions about network, disk and logging, partly from the engine and
// partly from an adaptor that a settable factory makes on first need. Without an adaptor,
// downloads are not limited to Wi-Fi, log messages go to the default context, and no reachability
// operation is made, which the downloader's wait handles as a null.
std::shared_ptr<IDownloaderAdaptor>& HeldAdaptor() {
    static auto* held = new std::shared_ptr<IDownloaderAdaptor>();
    return *held;
}
engine::Ref<engine::GameObject>& DefaultContext() {
    static auto* held = new engine::Ref<engine::GameObject>();
    return *held;
}
} // namespace

DownloaderAdaptor::Factory& DownloaderAdaptor::CreateAdaptorImpl() {
    static auto* factory = new Factory();
    return *factory;
}

std::shared_ptr<IDownloaderAdaptor> DownloaderAdaptor::Adaptor() {
    auto& held = HeldAdaptor();
    // While nothing is held, each call tries again, so a factory set late still takes effect. Once
    // an adaptor is held, a new factory is ignored until the reset.
    if (!held && CreateAdaptorImpl()) held = CreateAdaptorImpl()();
    return held;
}

engine::Ref<engine::GameObject> DownloaderAdaptor::DebugContext() {
    if (auto adaptor = Adaptor())
        if (auto context = adaptor->DebugContext()) return context;
    return DefaultDebugContext();
}

engine::Ref<engine::GameObject> DownloaderAdaptor::DefaultDebugContext() {
    auto& held = DefaultContext();
    if (!held) held = PipkinBundle::Utils::DebugContext::CreateMessageGroup("Downloader", 0);
    return held;
}

void DownloaderAdaptor::Init() { DefaultDebugContext(); }

bool DownloaderAdaptor::DownloadViaWiFiOnly() {
    auto adaptor = Adaptor();
    return adaptor && adaptor->DownloadViaWiFiOnly();
}

bool DownloaderAdaptor::IsNetworkReachable() {
    switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::NotReachable: return false;
    // The one case where the setting matters: on carrier data with Wi-Fi only, the network counts
    // as unreachable.
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return !DownloadViaWiFiOnly();
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return true;
    }
    return true;
}

bool DownloaderAdaptor::IsDiskSpaceInsufficient() {
    auto& check = VumoCore::AssetBundles::LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow();
    // An empty check counts as enough space.
    return check && check();
}

void DownloaderAdaptor::Log(engine::LogType type, std::string_view message) {
    auto context = DebugContext();
    engine::Debug::Write(type, message, context.get());
}

std::shared_ptr<IDownloadReachabilityOperation> DownloaderAdaptor::CreateDownloadReachabilityOperation(
    const engine::Ref<engine::Component>& host) {
    auto adaptor = Adaptor();
    return adaptor ? adaptor->CreateDownloadReachabilityYieldInstruction(host) : nullptr;
}

void DownloaderAdaptor::ResetForTesting() {
    HeldAdaptor().reset();
    // The factory goes too, or the next Adaptor() call would build a new adaptor from it.
    CreateAdaptorImpl() = nullptr;
    DefaultContext() = {};
}

} // namespace VumoContentDownloader::Internal
