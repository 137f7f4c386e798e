// LowDiskSpaceAssetBundleAdaptor: wraps a remote fetch and ends it with LowDiskSpaceError while the
// device's free space is low (asked of the IsDiskSpaceLow hook each time the wait test is read, as
// long as the wrapped fetch still needs space). Cancelling is final; the wrapped fetch goes on
// until its holder disposes the guard.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/IAssetBundleAdaptor.h"

#include <functional>
#include <memory>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API LowDiskSpaceAssetBundleAdaptor final : public IAssetBundleAdaptor {
public:
    static constexpr const char* LowDiskSpaceError =
        "VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor.LowDiskSpaceError";

    // True when free space is too low to download; unset means never low.
    static std::function<bool()>& IsDiskSpaceLow();
    // Run after the first scene has loaded; it only writes a log line.
    static void OnRuntimeSetCallback();

    // A null adaptor logs a warning and leaves an empty guard.
    explicit LowDiskSpaceAssetBundleAdaptor(std::shared_ptr<IAssetBundleAdaptor> adaptor);

    engine::Ref<engine::AssetBundle> assetBundle() const override;
    AssetBundleAdaptorType adaptorType() const override;
    std::string assetBundleName() const override;
    std::string error() const override;
    bool keepWaiting() const override;
    float progress() const override;
    bool canSkipLowDiskSpaceCheck() const override;
    bool isCancelled() const { return m_IsCancelled; }
    const std::shared_ptr<IAssetBundleAdaptor>& wrapped() const { return m_Adaptor; }

    void Cancel() const;
    void Dispose() override;

private:
    std::shared_ptr<IAssetBundleAdaptor> m_Adaptor;
    mutable bool m_IsCancelled = false;
};

} // namespace VumoCore::AssetBundles
