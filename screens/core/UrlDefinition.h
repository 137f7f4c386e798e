// UrlDefinition and DeepLinkDefinition: two small authored link objects: a URL with the name
// analytics events give the link, and a deep-link target's identifier, each with notes for
// authors.
#pragma once

#include "screens/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace VumoStore {

class SCREENS_API UrlDefinition : public engine::ScriptableObject {
public:
    const std::string& Url() const { return m_Url; }
    const std::string& AnalyticLinkName() const { return m_AnalyticLinkName; }
    const std::string& ContextNotes() const { return m_ContextNotes; }
    void SetValues(std::string url, std::string analyticLinkName);
    void Deserialize(const nlohmann::json& json) override;

private:
    std::string m_Url;
    std::string m_AnalyticLinkName;
    std::string m_ContextNotes;
};

class DeepLinkDefinition : public engine::ScriptableObject {
public:
    const std::string& DeepLinkIdentifier() const { return m_DeepLinkIdentifier; }
    const std::string& ContextNotes() const { return m_ContextNotes; }
    void Deserialize(const nlohmann::json& json) override;

private:
    std::string m_DeepLinkIdentifier;
    std::string m_ContextNotes;
};

} // namespace VumoStore
