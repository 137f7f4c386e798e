// ResourceReference: every read of where the asset lives goes to the resource map.
#include "framework/core/Resources/ResourceReference.h"

#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/TypeOf.h"

namespace VumoCore::Resources {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterResourceReference() { engine::TypeRegistry::Register<ResourceReference>(); }

// These three getters each make their own map lookup through the player adaptor. A GUID the map
// does not list gives an empty string, and a map that cannot be loaded raises from here.
std::string ResourceReference::AssetBundleName() const { return ResourceMap::GetAssetBundleName(m_Guid); }
std::string ResourceReference::AssetPath() const { return ResourceMap::GetAssetPath(m_Guid); }
std::string ResourceReference::ResourcePath() const { return ResourceMap::GetResourcePath(m_Guid); }

void ResourceReference::Deserialize(const nlohmann::json& json) { m_Guid = internal::StringField(json, "m_Guid"); }

// The GUID is stored unchecked: an empty or unknown one still gives a reference, and the failure
// shows only when a load request is made from it.
engine::Ref<ResourceReference> ResourceReference::Create(const std::string& guid) {
    auto reference = engine::ScriptableObject::CreateInstance<ResourceReference>();
    reference->SetGuid(guid);
    return reference;
}

} // namespace VumoCore::Resources
