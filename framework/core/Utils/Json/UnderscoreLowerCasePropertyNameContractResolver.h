// UnderscoreLowerCasePropertyNameContractResolver: members named in PascalCase in the program
// appear as lower_case_with_underscores in JSON (AssetBundleName as asset_bundle_name).
#pragma once

#include "framework/core/Utils/Json/DefaultContractResolver.h"

namespace VumoUtils {

class UnderscoreLowerCasePropertyNameContractResolver : public DefaultContractResolver {
public:
    std::string ResolvePropertyName(const std::string& propertyName) const override;
    std::string ResolveMemberName(const std::string& jsonName) const override;
};

} // namespace VumoUtils
