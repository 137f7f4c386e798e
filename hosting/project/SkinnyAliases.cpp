// SkinnyAliases: the resource and its paths.
#include "hosting/project/SkinnyAliases.h"

#include "hosting/internal/Json.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

#include <filesystem>

namespace PipkinApp::Project {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterSkinnyAliases() { engine::TypeRegistry::Register<SkinnyAliases>(); }

namespace {

// Follows the rules of std::filesystem: an empty first part gives the second alone, and an
// absolute second part replaces the first.
std::string Join(const std::string& a, const std::string& b) { return (std::filesystem::path(a) / b).string(); }
} // namespace

engine::Ref<SkinnyAliases> SkinnyAliases::Instance() { return engine::Resources::Load<SkinnyAliases>("SkinnyAliases"); }

std::string SkinnyAliases::ProjectPath() {
    std::filesystem::path data = engine::Application::dataPath();
    if (data.empty()) return {};
    // For example, /work/app/build/Data gives /work/app. A relative path with only two parts, such
    // as build/Data, runs out of parents and gives an empty string.
    auto up = data.parent_path().parent_path();
    return up.empty() ? std::string() : up.string();
}

// With an empty project path the result is just ContentPath, and so not absolute.
std::string SkinnyAlias::AbsoluteContentPath() const { return Join(SkinnyAliases::ProjectPath(), ContentPath); }
std::string SkinnyAlias::SymlinkFilePath() const { return Join(LinkPath, ContentName); }
std::string SkinnyAlias::AbsoluteSymlinkFilePath() const {
    return Join(SkinnyAliases::ProjectPath(), SymlinkFilePath());
}

void SkinnyAliases::Deserialize(const nlohmann::json& j) {
    auto* list = internal::Field(j, "m_AllSkinnyAliases");
    // A missing field leaves no list at all, which callers can tell apart from an authored empty
    // one.
    if (!list) {
        m_AllSkinnyAliases.reset();
        return;
    }
    // Rows are gathered aside and moved in at the end, so an exception in a bad row leaves the
    // previous list untouched.
    std::vector<SkinnyAlias> aliases;
    for (const auto& row : *list) {
        SkinnyAlias alias;
        internal::Read(row, "ContentName", alias.ContentName);
        internal::Read(row, "ContentPath", alias.ContentPath);
        internal::Read(row, "LinkPath", alias.LinkPath);
        aliases.push_back(std::move(alias));
    }
    m_AllSkinnyAliases = std::move(aliases);
}

} // namespace PipkinApp::Project
