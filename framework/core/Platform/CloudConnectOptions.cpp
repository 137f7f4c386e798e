// CloudConnectOptions: fields, the current options and the build-time checks.
#include "framework/core/Platform/CloudConnectOptions.h"

#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformVariantUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

namespace VumoPlatform {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterCloudConnectOptions() { engine::TypeRegistry::Register<CloudConnectOptions>(); }

namespace {

// Serves both value checks. The error text is written on failure and cleared on success, so a
// caller may pass a string that still holds an earlier message.
bool NotEmpty(const std::string& value, std::string& error) {
    if (value.empty()) {
        error = "cannot be null or empty";
        return false;
    }
    error.clear();
    return true;
}
} // namespace

void CloudConnectOptions::Deserialize(const nlohmann::json& json) {
    m_ProjectId = VumoCore::internal::StringField(json, "m_ProjectId");
    m_ProjectName = VumoCore::internal::StringField(json, "m_ProjectName");
}

// Goes from the multiplexer to a prefab, then to its ProductInfo component, and returns the
// options found there. A gap at any step gives a null reference, so callers need a single check.
engine::Ref<CloudConnectOptions> CloudConnectOptions::Current() {
    auto mux = PlatformSettingsMultiplexer::Instance();
    if (!mux) return {};
    // The environment is fixed, so the result changes with the active variant but not with the
    // server environment a build targets.
    auto prefab = mux->GetPrefab(Environment::Production, PlatformVariantUtil::ActivePlatformVariant());
    if (!prefab) return {};
    auto info = prefab->GetComponent<ProductInfo>();
    // The method of ProductInfo has the same name as this class. The null case spells out its type
    // because a conditional expression does not accept bare braces.
    return info ? info->CloudConnectOptions() : engine::Ref<VumoPlatform::CloudConnectOptions>();
}

bool CloudConnectOptions::IsValidProjectId(const std::string& value, std::string& error) {
    return NotEmpty(value, error);
}

bool CloudConnectOptions::IsValidProjectName(const std::string& value, std::string& error) {
    return NotEmpty(value, error);
}

bool CloudConnectOptions::IsValid(std::string& error) const {
    // The name is checked only after the id has passed, so the error belongs to the first invalid
    // value. When both are valid, the error ends up empty.
    return IsValidProjectId(m_ProjectId, error) && IsValidProjectName(m_ProjectName, error);
}

bool CloudConnectOptions::Validate() {
    auto options = Current();
    // This check has to come first, because the options are dereferenced below.
    if (!options) {
        engine::Debug::LogWarning("[CloudConnectOptions] Validation failed: no cloud connect options are set.");
        return false;
    }
    std::string error;
    if (!options->IsValid(error)) {
        engine::Debug::LogWarning("[CloudConnectOptions] Validation failed: " + error);
        return false;
    }
    engine::Debug::Log("[CloudConnectOptions] Project " + options->ProjectName() + " (" + options->ProjectId() + ")");
    return true;
}

} // namespace VumoPlatform
