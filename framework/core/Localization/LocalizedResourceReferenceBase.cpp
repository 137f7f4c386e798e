// LocalizedResourceReferenceBase: the row index and the per-locale resolution.
#include "framework/core/Localization/LocalizedResourceReferenceBase.h"

#include "framework/core/Resources/ResourceMap.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoLocalization {

namespace {
// Reads an array of strings under the given name. An absent or non-array value gives an empty
// list. An element that is not a string becomes an empty string rather than being dropped, so the
// identifiers and the GUIDs keep matching positions.
std::vector<std::string> Strings(const nlohmann::json& json, const char* name) {
    std::vector<std::string> out;
    if (auto it = json.find(name); it != json.end() && it->is_array())
        for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}
} // namespace

// Fills only the two row lists. Lookups read m_Dictionary, which OnAfterDeserialize builds from
// these lists, so it has to run after this before the new rows can be found.
void LocalizedResourceReferenceBase::Deserialize(const nlohmann::json& json) {
    if (auto it = json.find("name"); it != json.end() && it->is_string()) SetName(it->get<std::string>());
    m_Identifiers = Strings(json, "m_Identifiers");
    m_Guids = Strings(json, "m_Guids");
}

// The rebuild comes last because it reads the two members just assigned. It also drops the
// references kept for the former rows.
void LocalizedResourceReferenceBase::SetRows(std::vector<std::string> identifiers, std::vector<std::string> guids) {
    m_Identifiers = std::move(identifiers);
    m_Guids = std::move(guids);
    OnAfterDeserialize();
}

// Pairs the lists by position and ignores the tail of the longer one: three identifiers with two
// GUIDs give two rows. When an identifier repeats, its last row wins. Each row starts with a null
// reference, which GetResourceReference fills on demand.
void LocalizedResourceReferenceBase::OnAfterDeserialize() {
    m_Dictionary.clear();
    const size_t rows = std::min(m_Identifiers.size(), m_Guids.size());
    for (size_t i = 0; i < rows; ++i) m_Dictionary[m_Identifiers[i]] = Info{m_Identifiers[i], m_Guids[i], nullptr};
}

// Writes the lists and the index together so they agree without a rebuild. With their GUIDs empty,
// the rows are not valid, and locale lookups pass over them until GUIDs are filled in.
void LocalizedResourceReferenceBase::Reset() {
    m_Dictionary.clear();
    m_Identifiers.clear();
    m_Guids.clear();
    for (const Language& language : Language::DefaultLanguages()) {
        m_Dictionary[language.Identifier()] = Info{language.Identifier(), {}, nullptr};
        m_Identifiers.push_back(language.Identifier());
        m_Guids.emplace_back();
    }
}

const engine::Type& LocalizedResourceReferenceBase::GetResourceType() const {
    return engine::Type::Of<engine::Object>();
}

LocalizedResourceReferenceBase::Info LocalizedResourceReferenceBase::GetInfo(const std::string& identifier) const {
    auto it = m_Dictionary.find(identifier);
    return it == m_Dictionary.end() ? Info{} : it->second;
}

// A row with an empty GUID does not end the search. With preferred languages "fr" then "en", an
// "fr" row without a GUID is passed over and the "en" row is returned.
LocalizedResourceReferenceBase::Info LocalizedResourceReferenceBase::GetInfo(const Locale& locale) const {
    for (const Language& language : locale.PreferredLanguages()) {
        Info info = GetInfo(language);
        if (info.IsValid()) return info;
    }
    return {};
}

engine::Ref<VumoCore::Resources::ResourceReference> LocalizedResourceReferenceBase::GetResourceReference(
    const Info& info) {
    if (!info.IsValid()) return nullptr;
    if (info.ResourceReference) return info.ResourceReference;
    auto reference = VumoCore::Resources::ResourceReference::Create(info.Guid);
    // The info passed in is a copy, so the new reference is stored in the index row, where the
    // next GetInfo picks it up.
    m_Dictionary[info.Identifier].ResourceReference = reference;
    return reference;
}

std::string LocalizedResourceReferenceBase::Guid() const { return GetInfo(Locale::Current()).Guid; }

std::string LocalizedResourceReferenceBase::AssetBundleName() const {
    // The GUID is taken once, so the emptiness check and the map lookup use the same row. Without
    // a valid row for the current locale the result is empty and the resource map is not asked.
    const std::string guid = Guid();
    return guid.empty() ? std::string() : VumoCore::Resources::ResourceMap::GetAssetBundleName(guid);
}

std::string LocalizedResourceReferenceBase::AssetPath() const {
    const std::string guid = Guid();
    return guid.empty() ? std::string() : VumoCore::Resources::ResourceMap::GetAssetPath(guid);
}

std::string LocalizedResourceReferenceBase::ResourcePath() const {
    const std::string guid = Guid();
    return guid.empty() ? std::string() : VumoCore::Resources::ResourceMap::GetResourcePath(guid);
}

} // namespace VumoLocalization
