// AssetBundleDownloadReference: one shared, counted fetch of an asset bundle onto the device
// (download only: the bundle is brought into the cache, not opened). While registered, every
// lookup of the name gives the same reference, so a bundle that several downloads want is fetched
// once. Holders: the downloadable of a downloaded game, a running download operation, its own
// routine while it runs, and each lookup for one frame (an autorelease). When the count falls to
// zero the reference is disposed and leaves the registry, so a failed fetch is never reused: the
// next request starts afresh. A waitable object; its routines run on the asset-bundle loader.
#pragma once

#include "framework/core/AssetBundles/IAssetBundleAdaptor.h"

#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace VumoContentDownloader::Internal::AssetBundles {

class AssetBundleDownloadReference : public engine::CustomYieldInstruction,
                                     public std::enable_shared_from_this<AssetBundleDownloadReference> {
public:
    using Adaptor = VumoCore::AssetBundles::IAssetBundleAdaptor;
    using AdaptorType = VumoCore::AssetBundles::AssetBundleAdaptorType;
    using CreateAdaptorFunc = std::function<std::shared_ptr<Adaptor>(const std::string& assetBundleName)>;

    static const std::map<std::string, std::shared_ptr<AssetBundleDownloadReference>>& References();
    // Replaces the map's adaptor when set; unset in the app.
    static CreateAdaptorFunc& CreateAdaptor();

    // Raises ArgumentNullException ("assetBundleName") for an empty name. Null when none is
    // registered; otherwise one more hold, given back a frame later.
    static std::shared_ptr<AssetBundleDownloadReference> FindReference(const std::string& assetBundleName);
    // Makes and registers a reference (which starts fetching) when none is, then FindReference.
    static std::shared_ptr<AssetBundleDownloadReference> FindOrCreateReference(const std::string& assetBundleName);

    void Retain();
    // At zero the reference is disposed (count -1); later releases do nothing. A fetch that only
    // its own routine still holds stops there too: nobody waits for it any more (a cancelled
    // download), so its transfer ends and a later request starts afresh.
    void Release();
    // One release a frame from now (nothing while the loader is gone).
    void Autorelease();

    const std::shared_ptr<Adaptor>& adaptor() const { return m_Adaptor; }
    engine::Ref<engine::AssetBundle> assetBundle() const { return m_AssetBundle; }
    const std::string& assetBundleName() const { return m_AssetBundleName; }
    const std::string& error() const { return m_Error; }
    AdaptorType errorAdaptorType() const { return m_ErrorAdaptorType; }
    bool isDone() const { return !m_KeepWaiting; }
    bool keepWaiting() const override { return m_KeepWaiting; }
    // 0..1 while fetching, 1 after success, -1 after a failure.
    float progress() const { return m_Progress; }
    int ReferenceCount() const { return m_ReferenceCount; }

    static void ResetForTesting();

private:
    explicit AssetBundleDownloadReference(std::string name) : m_AssetBundleName(std::move(name)) {}
    static std::shared_ptr<AssetBundleDownloadReference> Make(const std::string& name);
    static engine::Routine Download(std::shared_ptr<AssetBundleDownloadReference> self);
    static engine::Routine ReleaseNextFrame(std::shared_ptr<AssetBundleDownloadReference> self);
    void Dispose();

    std::shared_ptr<Adaptor> m_Adaptor;
    engine::Ref<engine::AssetBundle> m_AssetBundle;
    std::string m_AssetBundleName;
    engine::Coroutine m_Routine;
    std::string m_Error;
    AdaptorType m_ErrorAdaptorType = AdaptorType::Unknown;
    bool m_KeepWaiting = false;
    bool m_RoutineHolds = false;
    float m_Progress = 0.0f;
    int m_ReferenceCount = 0;
};

} // namespace VumoContentDownloader::Internal::AssetBundles
