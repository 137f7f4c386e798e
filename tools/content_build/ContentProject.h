// ContentProject: the content folder read and checked, before anything is imported: every
// asset under Assets/ with its asset path, GUID, bundle and built-in resource path, the bundles
// of bundles.json and the submodules of submodules.json. Layout and rules: content/README.md.
#pragma once

#include "tools/content_build/AssetImporters.h"
#include "tools/content_build/Diagnostics.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace pipkin::content {

struct SourceAsset {
    std::filesystem::path file; // on disk
    std::string filePath;       // "Assets/..." as on disk
    std::string assetPath;      // "Assets/..." as the app names it (".json" of compound kinds dropped)
    std::string guid;           // 32 lower-case hex digits
    nlohmann::json meta;        // the .meta object, or null
    const Importer* importer = nullptr;
    std::string bundle;       // the bundle holding it; empty when none
    std::string resourcePath; // its built-in resource path; empty when it is not a built-in resource
    std::string scopedPath;   // the key its scope's map gives it instead of its own, from the .meta; usually empty
    bool isScene = false;
};

struct BundleDeclaration {
    std::string name;
    std::vector<std::string> folders;      // "Assets/..." folders whose files it takes
    std::vector<std::string> adaptorTypes; // channel names, in enumeration order
    std::string path;                      // folder on the remote host
    bool installTimeDelivery = false;
};

struct SubmoduleDeclaration {
    std::string SubmoduleName;
    std::string SubmodulePath;
    std::string SubmoduleType;
};

class ContentProject {
public:
    // Reads contentDir, and the Assets/ trees of the generated folders beside it (content the
    // build's own tools made, such as animation frames and sounds); every problem goes to
    // diagnostics. True when there was none.
    bool Load(const std::filesystem::path& contentDir, Diagnostics& diagnostics,
              const std::vector<std::filesystem::path>& generatedDirs = {});

    const std::filesystem::path& root() const { return m_Root; }
    // Sorted by asset path.
    const std::vector<SourceAsset>& assets() const { return m_Assets; }
    // Sorted by name.
    const std::vector<BundleDeclaration>& bundles() const { return m_Bundles; }
    const std::vector<std::string>& remoteAdaptorTypes() const { return m_RemoteAdaptorTypes; }
    // In file order, which is the order lookups by path scan them.
    const std::vector<SubmoduleDeclaration>& submodules() const { return m_Submodules; }

    // The channel names in enumeration order; "Unknown" is the first.
    static const std::vector<std::string>& AdaptorTypeNames();
    // What follows the last "_Resources_" folder of the path, else the last "Resources" folder;
    // empty when neither is among its folders.
    static std::string ScopedResourcePath(std::string_view assetPath);
    // What follows the last "_Scenes_" folder; empty when there is none.
    static std::string ScopedScenePath(std::string_view assetPath);

private:
    void LoadBundles(Diagnostics& diagnostics);
    void LoadSubmodules(Diagnostics& diagnostics);
    void ScanAssets(const std::filesystem::path& root, Diagnostics& diagnostics);
    void AssignBundles(Diagnostics& diagnostics);
    void CheckUnique(Diagnostics& diagnostics);

    std::filesystem::path m_Root;
    std::vector<std::filesystem::path> m_GeneratedDirs;
    std::vector<SourceAsset> m_Assets;
    std::vector<BundleDeclaration> m_Bundles;
    std::vector<std::string> m_RemoteAdaptorTypes;
    std::vector<SubmoduleDeclaration> m_Submodules;
};

} // namespace pipkin::content
