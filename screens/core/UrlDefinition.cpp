/*
 * Registers the two link types with the TypeRegistry and fills their fields from JSON, reading
 * each field by its member name through internal::JsonText.
 */
#include "screens/core/UrlDefinition.h"

#include "screens/core/internal/JsonText.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterUrlDefinition() {
    engine::TypeRegistry::Register<UrlDefinition>();
    engine::TypeRegistry::Register<DeepLinkDefinition>();
}

// Replaces the URL and the link name only; the notes for authors keep their value.
void UrlDefinition::SetValues(std::string url, std::string analyticLinkName) {
    m_Url = std::move(url);
    m_AnalyticLinkName = std::move(analyticLinkName);
}

void UrlDefinition::Deserialize(const nlohmann::json& json) {
    // Input that is not an object leaves the current values untouched.
    if (!json.is_object()) return;
    m_Url = internal::JsonText(json, "m_Url");
    m_AnalyticLinkName = internal::JsonText(json, "m_AnalyticLinkName");
    m_ContextNotes = internal::JsonText(json, "m_ContextNotes");
}

void DeepLinkDefinition::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return;
    m_DeepLinkIdentifier = internal::JsonText(json, "m_DeepLinkIdentifier");
    m_ContextNotes = internal::JsonText(json, "m_ContextNotes");
}

} // namespace VumoStore
