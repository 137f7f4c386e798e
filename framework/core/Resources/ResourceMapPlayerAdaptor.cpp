// The resource map's lookups, answered from the built-in table each time.
#include "framework/core/Resources/ResourceMapPlayerAdaptor.h"

#include "framework/core/Resources/ResourceMap.h"

namespace VumoCore::Resources {

// Answers each lookup from the table that ResourceMap::Instance() gives at that moment, so nothing
// is cached here and a table that cannot be loaded raises InvalidOperationException. An unknown
// key finds the empty row: Contains gives false, the text getters give empty strings, and
// GetResourceReference gives a reference with an empty GUID, not null.
bool ResourceMapPlayerAdaptor::Contains(const std::string& assetGuid) {
    return ResourceMap::Instance()->HasValueForGuid(assetGuid);
}

std::string ResourceMapPlayerAdaptor::GetAssetBundleName(const std::string& assetGuid) {
    return ResourceMap::Instance()->ValueForGuid(assetGuid).AssetBundleName;
}

std::string ResourceMapPlayerAdaptor::GetAssetPath(const std::string& assetGuid) {
    return ResourceMap::Instance()->ValueForGuid(assetGuid).AssetPath;
}

std::string ResourceMapPlayerAdaptor::GetResourcePath(const std::string& assetGuid) {
    return ResourceMap::Instance()->ValueForGuid(assetGuid).ResourcePath;
}

engine::Ref<ResourceReference> ResourceMapPlayerAdaptor::GetResourceReference(const std::string& assetPath) {
    return ResourceReference::Create(ResourceMap::Instance()->ValueForAssetPath(assetPath).Guid);
}

} // namespace VumoCore::Resources
