// IResourceReference: everything that names an asset by its GUID (32 lower-case hexadecimal
// digits), and where the resource map says the asset lives. Empty text stands for "none".
#pragma once

#include "framework/core/Export.h"

#include <string>

namespace VumoCore::Resources {

class FRAMEWORK_CORE_API IResourceReference {
public:
    virtual ~IResourceReference() = default;
    virtual std::string Guid() const = 0;
    virtual std::string AssetBundleName() const = 0;
    virtual std::string AssetPath() const = 0;
    virtual std::string ResourcePath() const = 0;
};

} // namespace VumoCore::Resources
