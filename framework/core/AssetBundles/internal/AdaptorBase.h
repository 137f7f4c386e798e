// AdaptorBase: the fields and plain answers that the delivery adaptors share (bundle, name, error,
// wait flag, progress) and their one routine on the asset-bundle loader. Each adaptor adds its
// channel, its disk-space answer, its routine and its disposal.
#pragma once

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/IAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/internal/RunnerRoutine.h"

#include <string>

namespace VumoCore::AssetBundles::internal {

class AdaptorBase : public IAssetBundleAdaptor {
public:
    engine::Ref<engine::AssetBundle> assetBundle() const override { return m_AssetBundle; }
    std::string assetBundleName() const override { return m_AssetBundleName; }
    std::string error() const override { return m_Error; }
    bool keepWaiting() const override { return m_KeepWaiting; }
    float progress() const override { return m_Progress; }

protected:
    // Starts the routine on the loader (first step inline); without a loader nothing starts and the
    // adaptor reports not waiting, no error and no bundle.
    void StartOnLoader(engine::Routine routine) { m_Routine.Start(AssetBundleLoader::Instance(), std::move(routine)); }
    // What every disposal does after its own part.
    void ClearState() {
        m_Routine.Stop();
        m_AssetBundle.reset();
        m_AssetBundleName.clear();
        m_Error.clear();
        m_KeepWaiting = false;
    }

    engine::Ref<engine::AssetBundle> m_AssetBundle;
    std::string m_AssetBundleName;
    RunnerRoutine m_Routine;
    std::string m_Error;
    bool m_KeepWaiting = false;
    bool m_DownloadOnly = false;
    float m_Progress = 0.0f;
};

} // namespace VumoCore::AssetBundles::internal
