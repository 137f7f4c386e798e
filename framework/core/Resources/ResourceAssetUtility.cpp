// ResourceAssetUtility: the built-in-resource rules on project paths.
#include "framework/core/Resources/ResourceAssetUtility.h"
#include "engine/io/ProcessState.h"

#include <filesystem>
#include <regex>

namespace VumoCore::Resources {

namespace {
// The slashes on both sides make this match whole folder names only: "Assets/Resources/a.png"
// matches, while "Assets/MyResources/a.png" and a path that begins with "Resources/" do not.
bool ContainsFolder(const std::string& path, const char* folder) {
    return !path.empty() && path.find(std::string("/") + folder + "/") != std::string::npos;
}
} // namespace

std::function<bool(const std::string&)>& ResourceAssetUtility::IsValidResourceAssetFunc() {
    // Created on first use and never destroyed, so static code in other files can use it at
    // startup and shutdown.
    static auto* func = new std::function<bool(const std::string&)>();
    return *func;
}

bool ResourceAssetUtility::IsCustomResourcePath(const std::string& path) {
    return ContainsFolder(path, ResourceFolderName::Custom);
}

bool ResourceAssetUtility::IsEngineResourcePath(const std::string& path) {
    return ContainsFolder(path, ResourceFolderName::Engine);
}

bool ResourceAssetUtility::IsValidResourceAsset(const std::string& path) {
    if (auto& func = IsValidResourceAssetFunc()) return func(path);
    if (!IsResourcePath(path)) return false;
    if (path.find("/Editor/") != std::string::npos) return false;
    // With the error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    // Nothing anchors the start, so a longer name whose last 32 characters fit matches too.
    static const std::regex guidNamed("[a-z0-9]{32}\\.asset$");
    if (std::regex_search(path, guidNamed)) return false;
    if (path.ends_with(".cs")) return false;
    return true;
}

} // namespace VumoCore::Resources

namespace {
// The constant exists so that the registration runs during static initialisation.
const bool kResourceAssetUtilityReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: resource asset check", [] {
        VumoCore::Resources::ResourceAssetUtility::IsValidResourceAssetFunc() = nullptr;
    });
} // namespace
