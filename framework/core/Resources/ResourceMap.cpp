// ResourceMap: reading the built-in table's rows and indexing them by asset path and GUID.
#include "framework/core/Resources/ResourceMap.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Resources/ResourceMapPlayerAdaptor.h"
#include "framework/core/Serialization/JsonFields.h"
#include "framework/core/internal/PathGuidIndex.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

namespace VumoCore::Resources {

namespace {
const bool kRegistered = (engine::TypeRegistry::Register<ResourceMap>(), true);
} // namespace

engine::Ref<ResourceMap> ResourceMap::Instance() {
    auto map = engine::Resources::Load<ResourceMap>("ResourceMap");
    if (!map) throw InvalidOperationException("Could not load resource map.");
    return map;
}

void ResourceMap::SetMode(ResourceMapMode) { throw InvalidOperationException(); }

bool ResourceMap::Contains(const std::string& assetGuid) { return ResourceMapPlayerAdaptor::Contains(assetGuid); }

std::string ResourceMap::GetAssetBundleName(const std::string& assetGuid) {
    return ResourceMapPlayerAdaptor::GetAssetBundleName(assetGuid);
}

std::string ResourceMap::GetAssetPath(const std::string& assetGuid) {
    return ResourceMapPlayerAdaptor::GetAssetPath(assetGuid);
}

std::string ResourceMap::GetResourcePath(const std::string& assetGuid) {
    return ResourceMapPlayerAdaptor::GetResourcePath(assetGuid);
}

engine::Ref<ResourceReference> ResourceMap::GetResourceReference(const std::string& assetPath) {
    return ResourceMapPlayerAdaptor::GetResourceReference(assetPath);
}

void ResourceMap::SetValues(std::vector<ResourceMapValue> values) {
    m_Values = std::move(values);
    OnAfterDeserialize();
}

void ResourceMap::Deserialize(const nlohmann::json& json) {
    m_Values.clear();
    for (const auto& row : internal::ArrayField(json, "m_Values")) {
        m_Values.push_back({internal::StringField(row, "AssetPath"), internal::StringField(row, "Guid"),
                            internal::StringField(row, "AssetBundleName"), internal::StringField(row, "ResourcePath")});
    }
}

void ResourceMap::OnAfterDeserialize() { m_Indexes = internal::BuildPathGuidIndex(m_Values, "[ResourceMap]"); }

ResourceMapValue ResourceMap::Lookup(const std::string& key) const {
    auto it = m_Indexes.find(key);
    if (it == m_Indexes.end()) return {};
    return m_Values[static_cast<size_t>(it->second)];
}

} // namespace VumoCore::Resources
