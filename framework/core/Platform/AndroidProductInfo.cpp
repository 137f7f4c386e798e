// Android product information and its store flavours: fields, the lower-cased Amazon scheme, registration.
#include "framework/core/Platform/AndroidProductInfo.h"

#include "framework/core/Platform/PlatformSettingsPrefab.h"
#include "framework/core/Serialization/JsonFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace VumoPlatform {

// Reads the Android fields on top of the shared product fields and keeps the Amazon URL scheme in
// lower case. Google Play inherits all of it unchanged, while Amazon overrides the setter, which
// its validation reuses. Deserialize writes the scheme member directly, so lower-casing happens in
// SetUrlScheme and OnValidate, not while reading.
void AndroidProductInfo::Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) {
    ProductInfo::Deserialize(fields, context);
    m_TargetSdkVersion = VumoCore::internal::Int32Field(fields, "m_TargetSdkVersion");
    m_MinSdkVersion = VumoCore::internal::Int32Field(fields, "m_MinSdkVersion");
    m_UrlScheme = VumoCore::internal::StringField(fields, "m_UrlScheme");
}

void AmazonProductInfo::SetUrlScheme(std::string scheme) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold. "PipKin" becomes "pipkin".
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    m_UrlScheme = std::move(scheme);
}

void AmazonProductInfo::OnValidate() {
    // The setter takes its argument by value, so it works on a copy of the member and then moves
    // that copy back.
    if (!m_UrlScheme.empty()) SetUrlScheme(m_UrlScheme);
}

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterAndroidProductInfo() {
    PlatformSettingsPrefab::RegisterSettingsComponent<AndroidProductInfo>();
    PlatformSettingsPrefab::RegisterSettingsComponent<GooglePlayProductInfo>();
    PlatformSettingsPrefab::RegisterSettingsComponent<AmazonProductInfo>();
}

} // namespace VumoPlatform
