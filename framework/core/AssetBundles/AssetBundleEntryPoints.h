// The asset-bundle layer's load-phase entry points: after the first scene has loaded, the cloud
// delivery options source is installed and the low-disk guard writes its log line.
#pragma once

#include "framework/core/Export.h"

namespace VumoCore::AssetBundles {

// Registers them with the engine (engine/core/Engine.h RuntimeInitialize); call before start-up.
FRAMEWORK_CORE_API void RegisterAssetBundleEntryPoints();

} // namespace VumoCore::AssetBundles
