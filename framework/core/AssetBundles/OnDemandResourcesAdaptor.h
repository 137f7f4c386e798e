// OnDemandResourcesAdaptor: stands for the on-demand resources of another platform; on this one
// it fails at once with "OnDemandResources is not available on the current platform: <platform>".
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/internal/AdaptorBase.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API OnDemandResourcesAdaptor final : public internal::AdaptorBase {
public:
    using GetAssetTagFunc = std::function<std::string(const std::string&)>;

    // Raises ArgumentNullException ("assetBundleName") for an empty name. The tag function is not
    // used on this platform.
    static std::shared_ptr<OnDemandResourcesAdaptor> Create(const std::string& assetBundleName, bool downloadOnly,
                                                            GetAssetTagFunc getAssetTagFunc);

    AssetBundleAdaptorType adaptorType() const override { return AssetBundleAdaptorType::OnDemandResources; }
    bool canSkipLowDiskSpaceCheck() const override { return true; }
    void Dispose() override;

private:
    OnDemandResourcesAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<OnDemandResourcesAdaptor> self, std::string name);
    static engine::Routine WatchReachability();

    internal::RunnerRoutine m_ReachabilityRoutine;
};

} // namespace VumoCore::AssetBundles
