// CloudContentDeliveryPrefs: the options of the active settings object, installed as the hook.
#include "framework/core/Build/CloudContentDeliveryPrefs.h"

#include "framework/core/AssetBundles/CloudContentDeliveryHostProvider.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"

namespace VumoBuild::AssetBundles {

using VumoCore::AssetBundles::CloudContentDeliveryOptions;

// Connects the cloud delivery code to the settings object of the active platform. Init installs
// GetCurrentOptions as the hook, and the other getters go through the same lookup at each call, so
// no options are kept here.
void CloudContentDeliveryPrefs::Init() {
    VumoCore::AssetBundles::CloudContentDeliveryOptionsUtil::GetCurrentOptionFunc() =
        &CloudContentDeliveryPrefs::GetCurrentOptions;
    // An empty address leaves the provider's present host address as it is.
    if (auto options = GetCurrentOptions(); options && !options->HostAddress().empty())
        VumoCore::AssetBundles::CloudContentDeliveryHostProvider::HostAddress() = options->HostAddress();
}

engine::Ref<CloudContentDeliveryOptions> CloudContentDeliveryPrefs::GetCurrentOptions() {
    auto mux = VumoPlatform::PlatformSettingsMultiplexer::Instance();
    if (!mux) return {};
    auto prefab = mux->GetPrefab();
    return prefab ? prefab->GetComponent<CloudContentDeliveryOptions>() : engine::Ref<CloudContentDeliveryOptions>();
}

std::string CloudContentDeliveryPrefs::ProjectId() {
    // An empty result can mean either missing options or options whose project id is empty.
    auto options = GetCurrentOptions();
    return options ? options->ProjectId() : std::string();
}

std::string CloudContentDeliveryPrefs::BucketId() {
    auto options = GetCurrentOptions();
    return options ? options->BucketId() : std::string();
}

} // namespace VumoBuild::AssetBundles
