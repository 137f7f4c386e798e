// SceneReference: a scene named by its GUID; compared by the GUID. The default value is the empty
// reference. Where the scene lives is asked of the scene map at every read.
#pragma once

#include "framework/core/Export.h"

#include <string>

namespace VumoCore::Scenes {

class FRAMEWORK_CORE_API SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string guid) : m_Guid(std::move(guid)) {}

    const std::string& Guid() const { return m_Guid; }
    void SetGuid(std::string guid) { m_Guid = std::move(guid); }
    bool IsEmpty() const { return m_Guid.empty(); }
    std::string AssetBundleName() const;
    std::string AssetPath() const;
    // The engine's scene path; empty for the empty reference.
    std::string ScenePath() const;

    bool operator==(const SceneReference& other) const { return m_Guid == other.m_Guid; }

private:
    std::string m_Guid;
};

} // namespace VumoCore::Scenes
