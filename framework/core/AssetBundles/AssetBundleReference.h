// AssetBundleReference: the shared, reference-counted handle of one asset bundle. The first
// request for a name creates the handle and starts loading it through a delivery adaptor (chosen
// by the asset-bundle map); later requests for the name get the same handle; when the last
// holder gives it back, the bundle is unloaded (objects already taken from it stay alive).
//
// Counting: a handle is born holding one reference that it gives back by itself one frame later;
// its load routine holds one while it runs; FindReference adds one that is likewise given back a
// frame later. A caller that keeps the handle calls Retain in the same frame and Release when done.
// A waitable object: it waits while loading. Main thread only.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/IAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/internal/RunnerRoutine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API AssetBundleReference : public engine::CustomYieldInstruction,
                                                public std::enable_shared_from_this<AssetBundleReference> {
public:
    using CreateAdaptorFunc = std::function<std::shared_ptr<IAssetBundleAdaptor>(const std::string& assetBundleName)>;

    // Live handles by bundle name.
    static const std::map<std::string, std::shared_ptr<AssetBundleReference>>& References();
    // Replaces the map's choice of adaptor when set; unset in this program.
    static CreateAdaptorFunc& CreateAdaptor();

    // Raises ArgumentNullException ("assetBundleName") for an empty name. Creates and registers a
    // handle (which starts loading) when there is none, then answers FindReference.
    static std::shared_ptr<AssetBundleReference> FindOrCreateReference(const std::string& assetBundleName);
    // Null when the name is not registered; else adds a reference given back a frame later.
    static std::shared_ptr<AssetBundleReference> FindReference(const std::string& assetBundleName);

    void Retain();
    // At zero the handle is disposed (count -1); later releases do nothing.
    void Release();

    const std::shared_ptr<IAssetBundleAdaptor>& adaptor() const { return m_Adaptor; }
    engine::Ref<engine::AssetBundle> assetBundle() const { return m_AssetBundle; }
    const std::string& assetBundleName() const { return m_AssetBundleName; }
    const std::string& error() const { return m_Error; }
    AssetBundleAdaptorType errorAdaptorType() const { return m_ErrorAdaptorType; }
    bool keepWaiting() const override { return m_KeepWaiting; }
    float progress() const { return m_Progress; }
    std::int32_t ReferenceCount() const { return m_ReferenceCount; }

    static void ResetForTesting();

private:
    explicit AssetBundleReference(std::string name) : m_AssetBundleName(std::move(name)) {}
    void Start();
    void ScheduleAutoRelease();
    void Dispose();
    static engine::Routine Load(std::shared_ptr<AssetBundleReference> self);
    static engine::Routine ReleaseNextFrame(std::shared_ptr<AssetBundleReference> self);

    std::shared_ptr<IAssetBundleAdaptor> m_Adaptor;
    engine::Ref<engine::AssetBundle> m_AssetBundle;
    std::string m_AssetBundleName;
    internal::RunnerRoutine m_Routine;
    std::string m_Error;
    AssetBundleAdaptorType m_ErrorAdaptorType = AssetBundleAdaptorType::Unknown;
    bool m_KeepWaiting = false;
    float m_Progress = 0.0f;
    std::int32_t m_ReferenceCount = 0;
};

} // namespace VumoCore::AssetBundles
