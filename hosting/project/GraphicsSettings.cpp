// GraphicsSettings: read from its authored JSON.
#include "hosting/project/GraphicsSettings.h"

#include "hosting/internal/Json.h"

#include "engine/core/TypeOf.h"

namespace PipkinApp::Content {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterGraphicsSettings() { engine::TypeRegistry::Register<GraphicsSettings>(); }

void GraphicsSettings::Deserialize(const nlohmann::json& j) {
    internal::Read(j, "m_ContentInfo", m_ContentInfo);
    internal::Read(j, "m_AlwaysIncludedShaders", m_AlwaysIncludedShaders);
    internal::Read(j, "m_PreloadedShaders", m_PreloadedShaders);
}

} // namespace PipkinApp::Content
