// IAssetBundleAdaptor: what every delivery adaptor answers. An adaptor starts its work when it is
// created, as a routine on the asset-bundle loader, and is polled through keepWaiting (it is a
// yield instruction a routine can wait on). Dispose stops its routine and gives up its requests;
// it never unloads a bundle it handed out.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Routine.h"
#include "framework/core/AssetBundles/AssetBundleAdaptorType.h"

#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API IAssetBundleAdaptor : public engine::CustomYieldInstruction {
public:
    // The loaded bundle after success; null while running, after an error and when download-only.
    virtual engine::Ref<engine::AssetBundle> assetBundle() const = 0;
    // The channel (for a wrapper: the channel of what it wraps).
    virtual AssetBundleAdaptorType adaptorType() const = 0;
    virtual std::string assetBundleName() const = 0;
    // Empty while running and after success; the failure text otherwise.
    virtual std::string error() const = 0;
    // 0..1 while running, 1 after success, -1 after a failure of the adaptor's own work.
    virtual float progress() const = 0;
    // True when fetching needs no free disk space (the bundle is local or already on the device).
    virtual bool canSkipLowDiskSpaceCheck() const = 0;
    virtual void Dispose() = 0;
    // isDone() is not keepWaiting() (CustomYieldInstruction).
};

} // namespace VumoCore::AssetBundles
