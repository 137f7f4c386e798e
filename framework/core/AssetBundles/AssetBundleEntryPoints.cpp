// The asset-bundle layer's registrations with the engine's load phases.
#include "framework/core/AssetBundles/AssetBundleEntryPoints.h"

#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/Build/CloudContentDeliveryPrefs.h"

#include "engine/core/Engine.h"

namespace VumoCore::AssetBundles {

// Nothing runs during this call. It only hands over two function addresses, each with a text
// label, and the engine calls them once it reaches the phase.
void RegisterAssetBundleEntryPoints() {
    using engine::RuntimeInitialize;
    using engine::RuntimeInitializeLoadType;
    // Both callbacks belong to the same phase, so neither should be written to need something set
    // up before the first scene exists.
    RuntimeInitialize::Register(RuntimeInitializeLoadType::AfterSceneLoad,
                                &VumoBuild::AssetBundles::CloudContentDeliveryPrefs::Init,
                                "CloudContentDeliveryPrefs.Init");
    RuntimeInitialize::Register(RuntimeInitializeLoadType::AfterSceneLoad,
                                &LowDiskSpaceAssetBundleAdaptor::OnRuntimeSetCallback,
                                "LowDiskSpaceAssetBundleAdaptor.OnRuntimeSetCallback");
}

} // namespace VumoCore::AssetBundles
