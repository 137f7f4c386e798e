// Apple product information: reading its fields, and its registration as a settings component.
#include "framework/core/OtherPlatforms/AppleProductInfo.h"

#include "framework/core/Platform/PlatformSettingsPrefab.h"
#include "framework/core/Serialization/JsonFields.h"

#include <nlohmann/json.hpp>

namespace VumoPlatform {

// Fills the Apple product information from the JSON fields of a settings template and registers
// both types as settings components. Each Deserialize first lets ProductInfo read the shared
// fields, then reads its own under names equal to the members. The iOS type adds signing, store
// and icon data, while the tvOS type needs just a profile and a URL scheme.
void iOSProductInfo::Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) {
    using VumoCore::internal::StringField;
    ProductInfo::Deserialize(fields, context);
    AppleDeveloperTeamID = StringField(fields, "AppleDeveloperTeamID");
    AdHocCodeSigningIdentity = StringField(fields, "AdHocCodeSigningIdentity");
    AdHocProvisioningProfile = StringField(fields, "AdHocProvisioningProfile");
    AppStoreCodeSigningIdentity = StringField(fields, "AppStoreCodeSigningIdentity");
    AppStoreProvisioningProfile = StringField(fields, "AppStoreProvisioningProfile");
    UrlScheme = StringField(fields, "UrlScheme");
    // The member has 64 bits because a store id may exceed 32 bits, such as 1234567890123.
    AppStoreId = static_cast<std::uint64_t>(VumoCore::internal::IntField(fields, "AppStoreId"));
    // The loop below appends, so without this step a second read into the same object would double
    // the list. An entry that is not a string makes get throw.
    AlternateAppIcons.clear();
    for (const auto& icon : VumoCore::internal::ArrayField(fields, "AlternateAppIcons"))
        AlternateAppIcons.push_back(icon.get<std::string>());
}

void tvOSProductInfo::Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) {
    ProductInfo::Deserialize(fields, context);
    AppStoreProvisioningProfile = VumoCore::internal::StringField(fields, "AppStoreProvisioningProfile");
    UrlScheme = VumoCore::internal::StringField(fields, "UrlScheme");
}

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterAppleProductInfo() {
    PlatformSettingsPrefab::RegisterSettingsComponent<iOSProductInfo>();
    PlatformSettingsPrefab::RegisterSettingsComponent<tvOSProductInfo>();
}

} // namespace VumoPlatform
