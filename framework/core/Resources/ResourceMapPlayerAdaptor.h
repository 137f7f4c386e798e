// ResourceMapPlayerAdaptor: the resource map's lookups answered from the built-in table.
#pragma once

#include "framework/core/Resources/ResourceReference.h"

#include <string>

namespace VumoCore::Resources {

class ResourceMapPlayerAdaptor {
public:
    static bool Contains(const std::string& assetGuid);
    static std::string GetAssetBundleName(const std::string& assetGuid);
    static std::string GetAssetPath(const std::string& assetGuid);
    static std::string GetResourcePath(const std::string& assetGuid);
    static engine::Ref<ResourceReference> GetResourceReference(const std::string& assetPath);
};

} // namespace VumoCore::Resources
