// LocalizedResourceReferenceBase: an authored reference that names one asset per language, as
// rows (language identifier, asset GUID). It resolves to the row of the first preferred language
// of a locale that has a GUID; since every locale prefers "en" last, an "en" row answers for any
// locale. It is a resource reference itself: its GUID, bundle and paths are those of the row for
// the current locale, read anew each time. Leans on the resource map and the current locale.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/Language.h"
#include "framework/core/Localization/Locale.h"

#include "framework/core/Resources/IResourceReference.h"
#include "framework/core/Resources/ResourceReference.h"

#include "engine/core/ScriptableObject.h"

#include <map>
#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizedResourceReferenceBase : public engine::ScriptableObject,
                                                          public VumoCore::Resources::IResourceReference {
public:
    struct Info {
        std::string Identifier;
        std::string Guid;
        engine::Ref<VumoCore::Resources::ResourceReference> ResourceReference;
        bool IsValid() const { return !Identifier.empty() && !Guid.empty(); }
    };

    LocalizedResourceReferenceBase() = default;
    LocalizedResourceReferenceBase(const LocalizedResourceReferenceBase&) = default;

    std::vector<std::string> Guids() const { return m_Guids; }
    std::vector<std::string> Identifiers() const { return m_Identifiers; }
    // Replaces the authored rows (tools and tests) and rebuilds the index.
    void SetRows(std::vector<std::string> identifiers, std::vector<std::string> guids);

    Info GetInfo(const std::string& identifier) const;
    Info GetInfo(const Language& language) const { return GetInfo(language.Identifier()); }
    // The first valid row among the locale's preferred languages, or the empty row.
    Info GetInfo(const Locale& locale) const;

    // The row's reference, made once per row and kept; null for a row without GUID.
    engine::Ref<VumoCore::Resources::ResourceReference> GetResourceReference(const Info& info);
    engine::Ref<VumoCore::Resources::ResourceReference> GetResourceReference(const std::string& identifier) {
        return GetResourceReference(GetInfo(identifier));
    }
    engine::Ref<VumoCore::Resources::ResourceReference> GetResourceReference(const Language& language) {
        return GetResourceReference(GetInfo(language));
    }
    engine::Ref<VumoCore::Resources::ResourceReference> GetResourceReference(const Locale& locale) {
        return GetResourceReference(GetInfo(locale));
    }

    std::string Guid() const override;
    std::string AssetBundleName() const override;
    std::string AssetPath() const override;
    std::string ResourcePath() const override;

    virtual void OnBeforeSerialize() {}
    void OnAfterDeserialize() override;
    // One row per supported language, without GUIDs (the authoring tool's starting point).
    virtual void Reset();
    // The type of the assets the rows name.
    virtual const engine::Type& GetResourceType() const;

    // Reads "m_Identifiers" and "m_Guids" (and "name").
    void Deserialize(const nlohmann::json& json) override;

protected:
    std::map<std::string, Info> m_Dictionary;
    std::vector<std::string> m_Guids;
    std::vector<std::string> m_Identifiers;
};

} // namespace VumoLocalization
