// CloudContentDeliveryOptions: fields, registration as a settings component, and the options hook.
#include "framework/core/AssetBundles/CloudContentDeliveryOptions.h"

#include "engine/io/ProcessState.h"
#include "framework/core/Platform/PlatformSettingsPrefab.h"
#include "framework/core/Serialization/JsonFields.h"

#include <nlohmann/json.hpp>

namespace VumoCore::AssetBundles {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterCloudContentDeliveryOptions() {
    VumoPlatform::PlatformSettingsPrefab::RegisterSettingsComponent<CloudContentDeliveryOptions>();
}

CloudContentDeliveryOptions::~CloudContentDeliveryOptions() = default;

// Stores the three values as read, without judging them: an empty project or bucket id comes to
// light later, when CloudContentDeliveryHostProvider::GetRequestUrl returns an empty address. The
// host address is merely kept here; reading it does not change the address in use.
void CloudContentDeliveryOptions::Deserialize(const nlohmann::json& fields, engine::AssetImportContext&) {
    m_ProjectId = VumoCore::internal::StringField(fields, "m_ProjectId");
    m_BucketId = VumoCore::internal::StringField(fields, "m_BucketId");
    m_HostAddress = VumoCore::internal::StringField(fields, "m_HostAddress");
}

// Returned by reference so that the app can install its source by assignment. The function object
// is created empty on first use and is not destroyed at exit.
std::function<engine::Ref<CloudContentDeliveryOptions>()>& CloudContentDeliveryOptionsUtil::GetCurrentOptionFunc() {
    static auto* hook = new std::function<engine::Ref<CloudContentDeliveryOptions>()>();
    return *hook;
}

engine::Ref<CloudContentDeliveryOptions> CloudContentDeliveryOptionsUtil::GetCurrentOptions() {
    auto& hook = GetCurrentOptionFunc();
    // Calling an empty std::function would throw, hence the test. What an installed hook throws
    // passes through to the caller.
    return hook ? hook() : engine::Ref<CloudContentDeliveryOptions>();
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kCloudContentDeliveryOptionsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: content delivery options", [] {
        // After a reset GetCurrentOptions answers null until a source is installed again.
        VumoCore::AssetBundles::CloudContentDeliveryOptionsUtil::GetCurrentOptionFunc() = nullptr;
    });
} // namespace
