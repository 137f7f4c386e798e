// Paths: the folders the app reads and writes. Per-user folders follow the XDG layout on the
// desktop; the one variable PIPKIN_HOME moves all of them under one folder (tests use a
// temporary one). The packaged content (built-in resources and StreamingAssets) comes from
// PIPKIN_PACKAGE_DIR, else a "package" folder beside the executable, else the build tree's.
#pragma once

#include "engine/io/Export.h"

#include <filesystem>

namespace engine {

class ENGINE_IO_API Paths {
public:
    // Saves, preferences and downloads that must survive: $PIPKIN_HOME/data or
    // $XDG_DATA_HOME/pipkin (default ~/.local/share/pipkin). Created on use.
    static std::filesystem::path persistentDataPath();
    // Data the app may lose at any time (the bundle download cache): $PIPKIN_HOME/cache or
    // $XDG_CACHE_HOME/pipkin (default ~/.cache/pipkin). Created on use.
    static std::filesystem::path temporaryCachePath();
    // Stand-in for the device's public external storage: $PIPKIN_HOME/external or
    // persistentDataPath()/external. Created on use.
    static std::filesystem::path externalStoragePath();
    // The user's pictures folder (the photo album): $PIPKIN_HOME/pictures, else
    // $XDG_PICTURES_DIR, else the XDG user-dirs entry, else ~/Pictures. Created on use.
    static std::filesystem::path picturesPath();
    // The packaged content root, holding the built-in resources. Never created.
    static std::filesystem::path packagePath();
    // packagePath()/StreamingAssets: the packaged bundle files. Never created.
    static std::filesystem::path streamingAssetsPath();
    // The bundle file of the built-in resources, in the package root.
    static constexpr const char* kBuiltInResourcesFile = "Resources.bundle";
    static std::filesystem::path builtInResourcesPath() { return packagePath() / kBuiltInResourcesFile; }
};

} // namespace engine
