// SkinnyAliases: build-tool data (the built-in resource "SkinnyAliases"): for each game, where its
// content folder lies and where a link to it is placed, so that a build can carry a game's
// skinny placeholder in place of its content. Nothing in the running app reads it.
#pragma once

#include "engine/core/ScriptableObject.h"

#include <optional>
#include <string>
#include <vector>

namespace PipkinApp::Project {

struct SkinnyAlias {
    std::string ContentName;
    std::string ContentPath;
    std::string LinkPath;
    std::string AbsoluteContentPath() const;
    std::string SymlinkFilePath() const;
    std::string AbsoluteSymlinkFilePath() const;
};

class SkinnyAliases : public engine::ScriptableObject {
public:
    static constexpr const char* AssetPath = "Assets/Project/Resources/SkinnyAliases.asset";

    // Null when the resource is missing or of another type.
    static engine::Ref<SkinnyAliases> Instance();
    // The folder two levels above the app's data folder; empty when there is none.
    static std::string ProjectPath();

    // A copy of the list; none when the list is none.
    std::optional<std::vector<SkinnyAlias>> AllSkinnyAliases() const { return m_AllSkinnyAliases; }
    std::optional<std::vector<SkinnyAlias>> m_AllSkinnyAliases;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace PipkinApp::Project
