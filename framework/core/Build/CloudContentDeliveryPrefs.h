// CloudContentDeliveryPrefs: the app's source of the cloud delivery options, installed after the
// first scene has loaded: the CloudContentDeliveryOptions component of the Production settings
// object of the active platform variant.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/CloudContentDeliveryOptions.h"

#include <string>

namespace VumoBuild::AssetBundles {

class FRAMEWORK_CORE_API CloudContentDeliveryPrefs {
public:
    // Installs GetCurrentOptions as the options hook, and the options' client address when they carry one.
    static void Init();
    // Null when the settings object or its options are missing.
    static engine::Ref<VumoCore::AssetBundles::CloudContentDeliveryOptions> GetCurrentOptions();
    static std::string ProjectId();
    static std::string BucketId();
};

} // namespace VumoBuild::AssetBundles
