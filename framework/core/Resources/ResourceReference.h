// ResourceReference: an authored or in-memory reference to an asset by GUID. Where the asset
// lives (its bundle, asset path and built-in resource path) is asked of the resource map at every
// read, so a reference carries nothing but its GUID.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"
#include "framework/core/Resources/IResourceReference.h"

#include <string>

namespace VumoCore::Resources {

class FRAMEWORK_CORE_API ResourceReference : public engine::ScriptableObject, public IResourceReference {
public:
    std::string Guid() const override { return m_Guid; }
    // Stores the text only when it differs from the stored one.
    void SetGuid(const std::string& guid) {
        if (m_Guid != guid) m_Guid = guid;
    }
    std::string AssetBundleName() const override;
    std::string AssetPath() const override;
    std::string ResourcePath() const override;

    void Deserialize(const nlohmann::json& json) override;

    // A fresh in-memory reference holding the GUID; the caller owns it.
    static engine::Ref<ResourceReference> Create(const std::string& guid);

private:
    std::string m_Guid;
};

} // namespace VumoCore::Resources
