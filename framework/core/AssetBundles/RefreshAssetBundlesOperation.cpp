// RefreshAssetBundlesOperation: one check per bundle, each its own routine on the runner.
#include "framework/core/AssetBundles/RefreshAssetBundlesOperation.h"

#include "framework/core/AssetBundles/AssetBundleCache.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"

#include "engine/core/Debug.h"
#include "platform/PlayAssetDelivery.h"

namespace VumoCore::AssetBundles {

// Walks a list of bundle names and gathers those that are not yet on the device. Create hands the
// operation to Refresh, which awaits one Check per name on the same runner, so the shared result
// vector keeps the order of the list, duplicates included. A waiter is released as soon as the
// state leaves Running, for Complete or for Error.
std::shared_ptr<RefreshAssetBundlesOperation> RefreshAssetBundlesOperation::Create(
    const engine::Ref<engine::Component>& runner, std::optional<std::vector<std::string>> assetBundleNames) {
    auto op = std::shared_ptr<RefreshAssetBundlesOperation>(new RefreshAssetBundlesOperation());
    if (!runner) {
        op->m_State = OperationState::Error;
        engine::Debug::LogError("[RefreshAssetBundlesOperation] Error-> No runner component was passed.");
        return op;
    }
    op->m_Runner = runner;
    // Set before the routine starts: a first step taken inline may already reach Error or
    // Complete, which a later assignment would overwrite.
    op->m_State = OperationState::Running;
    runner->StartCoroutine(Refresh(op, std::move(assetBundleNames)));
    return op;
}

engine::Routine RefreshAssetBundlesOperation::Refresh(std::shared_ptr<RefreshAssetBundlesOperation> self,
                                                      std::optional<std::vector<std::string>> names) {
    if (!names) {
        self->m_State = OperationState::Error;
        engine::Debug::LogError("[RefreshAssetBundlesOperation] Error-> assetBundleNames list passed is null.");
        co_return;
    }
    self->m_AssetBundlesToDownload.clear();
    for (const std::string& name : *names) {
        // Tested again for every name, since the runner may be gone after an await.
        if (!self->m_Runner) break;
        co_await self->m_Runner->StartCoroutine(Check(self, name));
    }
    self->m_State = OperationState::Complete;
}

engine::Routine RefreshAssetBundlesOperation::Check(std::shared_ptr<RefreshAssetBundlesOperation> self,
                                                    std::string name) {
    const AdaptorTypeSet types = AssetBundleMap::Instance().GetSupportedAdaptorTypes(name);
    bool onDevice = false;
    if (types.count(AssetBundleAdaptorType::StreamingAssets)) {
        onDevice = true;
    } else {
        // Marks the bundle as removable whether or not it is cached at the moment.
        if (types.count(AssetBundleAdaptorType::HostedAssetBundle) ||
            types.count(AssetBundleAdaptorType::CloudContentDelivery)) {
            self->m_HasRemovableAssetBundles = true;
            onDevice = AssetBundleCache::IsAssetBundleCached(name);
        }
        // Asked only when the cache had nothing, so an uncached web bundle whose store pack is
        // downloaded still counts as present.
        if (!onDevice && types.count(AssetBundleAdaptorType::PlayAssetDelivery))
            onDevice = platform::PlayAssetDelivery::IsDownloaded(name);
    }
    if (!onDevice) self->m_AssetBundlesToDownload.push_back(name);
    co_return;
}

} // namespace VumoCore::AssetBundles
