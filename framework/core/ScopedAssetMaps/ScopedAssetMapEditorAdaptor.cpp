// ScopedAssetMapEditorAdaptor: the scoped-path rule; the project-folder loads are refused.
#include "framework/core/ScopedAssetMaps/ScopedAssetMapEditorAdaptor.h"

#include "framework/core/Exceptions.h"

#include <vector>

namespace VumoScopedAssetMaps {

namespace {
// Derives a scoped path from a project path, while the load and unload calls here always raise.
// The folder test runs first because GetSubPathFromDirectory returns the whole path when the
// folder is absent. Slashes on both sides make the test match whole folder names, so "Resources"
// is not found inside "_Resources_".
bool HasFolder(const std::string& path, const std::string& folder) {
    return path.find("/" + folder + "/") != std::string::npos;
}
} // namespace

engine::Ref<ScopedAssetMap> ScopedAssetMapEditorAdaptor::LoadScopedSceneMap(const std::string&, const std::string&) {
    throw VumoCore::InvalidOperationException();
}

engine::Ref<ScopedAssetMap> ScopedAssetMapEditorAdaptor::LoadScopedResourceMap(const std::string&, const std::string&) {
    throw VumoCore::InvalidOperationException();
}

void ScopedAssetMapEditorAdaptor::UnloadScopedAssetMap(const engine::Ref<ScopedAssetMap>&) {
    throw VumoCore::InvalidOperationException();
}

// "_Resources_" wins even below a "Resources" folder:
// "Assets/Games/A/Resources/X/_Resources_/Y.png" gives "Y.png".
std::string ScopedAssetMapEditorAdaptor::GetScopedResourcePath(const std::string& assetPath) {
    if (HasFolder(assetPath, "_Resources_")) return GetSubPathFromDirectory(assetPath, "_Resources_");
    if (HasFolder(assetPath, "Resources")) return GetSubPathFromDirectory(assetPath, "Resources");
    return {};
}

std::string ScopedAssetMapEditorAdaptor::GetScopedSceneAssetPath(const std::string& assetPath) {
    if (HasFolder(assetPath, "_Scenes_")) return GetSubPathFromDirectory(assetPath, "_Scenes_");
    return {};
}

std::string ScopedAssetMapEditorAdaptor::GetSubPathFromDirectory(const std::string& path,
                                                                 const std::string& directory) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // Empty parts are kept, so doubled slashes survive the split and the join.
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    int last = -1;
    // The last part is left out, so a file that bears the folder's name does not count. Later
    // matches overwrite earlier ones.
    for (int i = 0; i + 1 < static_cast<int>(parts.size()); ++i)
        if (parts[static_cast<size_t>(i)] == directory) last = i;
    if (last < 0) return path;
    std::string out;
    for (size_t i = static_cast<size_t>(last) + 1; i < parts.size(); ++i) {
        // The index test adds the separator even when the first part was empty: "a/Resources//x"
        // gives "/x".
        if (!out.empty() || i > static_cast<size_t>(last) + 1) out += "/";
        out += parts[i];
    }
    return out;
}

} // namespace VumoScopedAssetMaps
