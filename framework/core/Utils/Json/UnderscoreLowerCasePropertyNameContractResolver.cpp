// UnderscoreLowerCasePropertyNameContractResolver: PascalCase members, snake_case JSON.
#include "framework/core/Utils/Json/UnderscoreLowerCasePropertyNameContractResolver.h"

#include "framework/core/Utils/Json/JsonConvertStringExtensions.h"

namespace VumoUtils {

std::string UnderscoreLowerCasePropertyNameContractResolver::ResolvePropertyName(const std::string& name) const {
    return JsonConvertStringExtensions::PascalToUnderscoreCase(name);
}

std::string UnderscoreLowerCasePropertyNameContractResolver::ResolveMemberName(const std::string& jsonName) const {
    return JsonConvertStringExtensions::UnderscoreWordsToPascalCase(jsonName);
}

} // namespace VumoUtils
