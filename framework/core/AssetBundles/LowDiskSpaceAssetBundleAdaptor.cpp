// LowDiskSpaceAssetBundleAdaptor: the wait test that asks the disk hook.
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace VumoCore::AssetBundles {

// Wraps another adaptor and ends the wait when disk space runs low. The getters pass through to
// the wrapped adaptor, while keepWaiting does the check: a read may ask the hook and cancel, after
// which error gives LowDiskSpaceError. Detection therefore depends on somebody polling
// keepWaiting. With a null adaptor, or after Dispose, the getters fall back to empty values.
std::function<bool()>& LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() {
    static auto* hook = new std::function<bool()>();
    return *hook;
}

void LowDiskSpaceAssetBundleAdaptor::OnRuntimeSetCallback() {
    engine::Debug::Log("VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> OnRuntimeSetCallback");
}

LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceAssetBundleAdaptor(std::shared_ptr<IAssetBundleAdaptor> adaptor)
    : m_Adaptor(std::move(adaptor)) {
    if (!m_Adaptor)
        engine::Debug::LogWarning(
            "VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> adaptor instance passed to constructor is null.");
}

engine::Ref<engine::AssetBundle> LowDiskSpaceAssetBundleAdaptor::assetBundle() const {
    return m_Adaptor ? m_Adaptor->assetBundle() : engine::Ref<engine::AssetBundle>();
}

AssetBundleAdaptorType LowDiskSpaceAssetBundleAdaptor::adaptorType() const {
    return m_Adaptor ? m_Adaptor->adaptorType() : AssetBundleAdaptorType::Unknown;
}

std::string LowDiskSpaceAssetBundleAdaptor::assetBundleName() const {
    return m_Adaptor ? m_Adaptor->assetBundleName() : std::string();
}

std::string LowDiskSpaceAssetBundleAdaptor::error() const {
    // Tested first, so a cancel hides whatever the wrapped adaptor reports, and the text survives
    // Dispose, which does not clear the flag.
    if (m_IsCancelled) return LowDiskSpaceError;
    return m_Adaptor ? m_Adaptor->error() : std::string();
}

bool LowDiskSpaceAssetBundleAdaptor::keepWaiting() const {
    if (!m_Adaptor) return false;
    if (!m_Adaptor->canSkipLowDiskSpaceCheck()) {
        auto& hook = IsDiskSpaceLow();
        // An empty std::function throws when called, hence the first test. The flag test keeps
        // Cancel and its log line from repeating on later polls.
        if (hook && hook() && !m_IsCancelled) Cancel();
    }
    // A cancel made during this very read already answers false, even though the wrapped fetch is
    // still running.
    return m_IsCancelled ? false : m_Adaptor->keepWaiting();
}

// A cancel does not change progress: a wrapped fetch at 0.4 still reports 0.4.
float LowDiskSpaceAssetBundleAdaptor::progress() const { return m_Adaptor ? m_Adaptor->progress() : 0.0f; }

bool LowDiskSpaceAssetBundleAdaptor::canSkipLowDiskSpaceCheck() const {
    return m_Adaptor ? m_Adaptor->canSkipLowDiskSpaceCheck() : false;
}

// Const because the const keepWaiting calls it, which is why the flag is mutable.
void LowDiskSpaceAssetBundleAdaptor::Cancel() const {
    engine::Debug::Log("VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> Cancel");
    m_IsCancelled = true;
}

void LowDiskSpaceAssetBundleAdaptor::Dispose() {
    engine::Debug::Log("VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> Dispose");
    if (m_Adaptor) m_Adaptor->Dispose();
    m_Adaptor.reset();
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kLowDiskSpaceAssetBundleAdaptorReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: low-disk guard", [] {
        // An empty hook counts as never low.
        VumoCore::AssetBundles::LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = nullptr;
    });
} // namespace
