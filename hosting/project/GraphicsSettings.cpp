// GraphicsSettings: read from its authored JSON.
#include "hosting/project/GraphicsSettings.h"

#include "hosting/internal/Json.h"

#include "engine/core/TypeOf.h"

namespace PipkinApp::Content {

namespace {
const bool kRegistered = (engine::TypeRegistry::Register<GraphicsSettings>(), true);
}

void GraphicsSettings::Deserialize(const nlohmann::json& j) {
    internal::Read(j, "m_ContentInfo", m_ContentInfo);
    internal::Read(j, "m_AlwaysIncludedShaders", m_AlwaysIncludedShaders);
    internal::Read(j, "m_PreloadedShaders", m_PreloadedShaders);
}

} // namespace PipkinApp::Content
