// PascalCasePropertyNameContractResolver: snake_case members, PascalCase JSON.
#include "framework/core/Utils/Json/PascalCasePropertyNameContractResolver.h"

#include "framework/core/Utils/Json/JsonConvertStringExtensions.h"

namespace VumoUtils {

std::string PascalCasePropertyNameContractResolver::ResolvePropertyName(const std::string& name) const {
    return JsonConvertStringExtensions::UnderscoreWordsToPascalCase(name);
}

std::string PascalCasePropertyNameContractResolver::ResolveMemberName(const std::string& jsonName) const {
    return JsonConvertStringExtensions::PascalToUnderscoreCase(jsonName);
}

} // namespace VumoUtils
