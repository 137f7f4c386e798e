#include "screens/core/UrlDefinition.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterUrlDefinition() {
    engine::TypeRegistry::Register<UrlDefinition>();
    engine::TypeRegistry::Register<DeepLinkDefinition>();
}

namespace {

std::string Text(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

void UrlDefinition::SetValues(std::string url, std::string analyticLinkName) {
    m_Url = std::move(url);
    m_AnalyticLinkName = std::move(analyticLinkName);
}

void UrlDefinition::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return;
    m_Url = Text(json, "m_Url");
    m_AnalyticLinkName = Text(json, "m_AnalyticLinkName");
    m_ContextNotes = Text(json, "m_ContextNotes");
}

void DeepLinkDefinition::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return;
    m_DeepLinkIdentifier = Text(json, "m_DeepLinkIdentifier");
    m_ContextNotes = Text(json, "m_ContextNotes");
}

} // namespace VumoStore
