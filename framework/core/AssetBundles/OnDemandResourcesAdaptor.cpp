// OnDemandResourcesAdaptor: the fixed failure of this platform.
#include "framework/core/AssetBundles/OnDemandResourcesAdaptor.h"

#include "framework/core/Exceptions.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace VumoCore::AssetBundles {

namespace {
// Reports on-demand resources as unavailable. Create rejects an empty name and starts Run, which
// records an error naming the running platform and ends the wait without fetching anything. A
// second routine, held separately so that Dispose can stop it, merely lets one frame pass.
std::string RunningPlatformName() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached by platform values outside the three cases, so the error text still gets a name.
    return "Unknown";
}
} // namespace

std::shared_ptr<OnDemandResourcesAdaptor> OnDemandResourcesAdaptor::Create(const std::string& assetBundleName,
                                                                           bool downloadOnly, GetAssetTagFunc) {
    // Thrown before the object exists, so no routine has been started for an empty name.
    if (assetBundleName.empty()) throw ArgumentNullException("assetBundleName");
    auto adaptor = std::shared_ptr<OnDemandResourcesAdaptor>(new OnDemandResourcesAdaptor());
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->StartOnLoader(Run(adaptor, assetBundleName));
    adaptor->m_ReachabilityRoutine.Start(AssetBundleLoader::Instance(), WatchReachability());
    return adaptor;
}

// Has no suspension point: once it begins, it reaches the failed state in a single step, with
// progress at -1 to mark the failure.
engine::Routine OnDemandResourcesAdaptor::Run(std::shared_ptr<OnDemandResourcesAdaptor> self, std::string name) {
    self->m_AssetBundle.reset();
    self->m_AssetBundleName = name;
    self->m_Error = "OnDemandResources is not available on the current platform: " + RunningPlatformName();
    self->m_KeepWaiting = false;
    self->m_Progress = -1.0f;
    co_return;
}

// Touches no adaptor state, so unlike Run it takes no shared pointer.
engine::Routine OnDemandResourcesAdaptor::WatchReachability() { co_await engine::NextFrame(); }

void OnDemandResourcesAdaptor::Dispose() {
    engine::Debug::Log("OnDemandResourcesAdaptor.Dispose()");
    m_ReachabilityRoutine.Stop();
    ClearState();
}

} // namespace VumoCore::AssetBundles
