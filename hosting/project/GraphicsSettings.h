// GraphicsSettings: the shader lists of a game ("$type": "PipkinApp.Content.GraphicsSettings"),
// kept with its content description as data; nothing is applied from it at run time.
#pragma once

#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace PipkinApp::Content {

class GraphicsSettings : public engine::ScriptableObject {
public:
    std::string m_ContentInfo;
    std::vector<std::string> m_AlwaysIncludedShaders;
    std::vector<std::string> m_PreloadedShaders;

    void Reset() {
        m_AlwaysIncludedShaders.clear();
        m_PreloadedShaders.clear();
    }
    void Deserialize(const nlohmann::json& json) override;
};

} // namespace PipkinApp::Content
