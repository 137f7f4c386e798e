// Product information of Apple builds (iOS and tvOS): signing and store facts that the build
// reads; the app itself only carries them.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Platform/ProductInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VumoPlatform {

class FRAMEWORK_CORE_API iOSProductInfo : public ProductInfo {
public:
    std::string AppleDeveloperTeamID;
    std::string AdHocCodeSigningIdentity;
    std::string AdHocProvisioningProfile;
    std::string AppStoreCodeSigningIdentity;
    std::string AppStoreProvisioningProfile;
    std::string UrlScheme;
    std::uint64_t AppStoreId = 0;
    std::vector<std::string> AlternateAppIcons;

    void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) override;
};

class FRAMEWORK_CORE_API tvOSProductInfo : public ProductInfo {
public:
    std::string AppStoreProvisioningProfile;
    std::string UrlScheme;

    void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) override;
};

} // namespace VumoPlatform
