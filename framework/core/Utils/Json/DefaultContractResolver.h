// DefaultContractResolver: how the JSON front names members in JSON. The default keeps every
// name as the program spells it; subclasses map names in both directions, so a value written
// with a resolver reads back with the same resolver.
#pragma once

#include <string>

namespace VumoUtils {

class DefaultContractResolver {
public:
    virtual ~DefaultContractResolver() = default;
    // The JSON name of a member (and of a dictionary key) when writing.
    virtual std::string ResolvePropertyName(const std::string& propertyName) const { return propertyName; }
    // The member name a JSON name stands for when reading: the inverse of ResolvePropertyName
    // for the names the program uses.
    virtual std::string ResolveMemberName(const std::string& jsonName) const { return jsonName; }
};

} // namespace VumoUtils
