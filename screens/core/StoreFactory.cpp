/*
 * Finds resource references, by guid in the resource map or by view type in the StorePrefs views
 * table.
 */
#include "screens/core/IStoreFactory.h"

#include "screens/core/StorePrefs.h"

#include "framework/core/Resources/ResourceMap.h"

namespace VumoStore {

engine::Ref<VumoCore::Resources::ResourceReference> IStoreFactory::GetResourceReference(const std::string& guid) {
    // An empty or unmapped guid gives null, so the caller must check.
    if (guid.empty() || !VumoCore::Resources::ResourceMap::Contains(guid)) return nullptr;
    return VumoCore::Resources::ResourceReference::Create(guid);
}

engine::Ref<VumoCore::Resources::ResourceReference> StoreFactory::GetViewPrefabForType(const engine::Type& type) {
    return StorePrefs::Instance()->Views().GetViewPrefabForType(type);
}

} // namespace VumoStore
