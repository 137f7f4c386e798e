// RefreshAssetBundlesOperation: learns, without downloading anything, which bundles of a list are
// not yet on the device (packaged files always are; web bundles when the catalogue's version is
// cached; store packs when the store reports them downloaded). A waitable object: it waits while
// Running.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API RefreshAssetBundlesOperation
    : public engine::CustomYieldInstruction,
      public std::enable_shared_from_this<RefreshAssetBundlesOperation> {
public:
    enum class OperationState { Unknown = 0, Running = 1, Error = 2, Complete = 3 };

    // Without a runner: Error (logged). A missing list (nullopt) ends in Error.
    static std::shared_ptr<RefreshAssetBundlesOperation> Create(
        const engine::Ref<engine::Component>& runner, std::optional<std::vector<std::string>> assetBundleNames);

    OperationState AssetBundleOperationState() const { return m_State; }
    const std::vector<std::string>& AssetBundlesToDownload() const { return m_AssetBundlesToDownload; }
    bool HasAssetBundlesToDownload() const { return !m_AssetBundlesToDownload.empty(); }
    bool HasRemovableAssetBundles() const { return m_HasRemovableAssetBundles; }
    bool keepWaiting() const override { return m_State == OperationState::Running; }

private:
    RefreshAssetBundlesOperation() = default;
    static engine::Routine Refresh(std::shared_ptr<RefreshAssetBundlesOperation> self,
                                   std::optional<std::vector<std::string>> names);
    static engine::Routine Check(std::shared_ptr<RefreshAssetBundlesOperation> self, std::string name);

    OperationState m_State = OperationState::Unknown;
    bool m_HasRemovableAssetBundles = false;
    engine::Ref<engine::Component> m_Runner;
    std::vector<std::string> m_AssetBundlesToDownload;
};

} // namespace VumoCore::AssetBundles
