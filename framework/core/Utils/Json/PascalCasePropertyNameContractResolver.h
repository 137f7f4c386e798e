// PascalCasePropertyNameContractResolver: members named with underscores in the program appear
// in PascalCase in JSON (created_at as CreatedAt). No setting of the JSON front uses it.
#pragma once

#include "framework/core/Utils/Json/DefaultContractResolver.h"

namespace VumoUtils {

class PascalCasePropertyNameContractResolver : public DefaultContractResolver {
public:
    std::string ResolvePropertyName(const std::string& propertyName) const override;
    std::string ResolveMemberName(const std::string& jsonName) const override;
};

} // namespace VumoUtils
