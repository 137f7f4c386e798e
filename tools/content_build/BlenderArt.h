// BlenderArt: the 3-D art's scripts. Each `<art>/models/<name>.py` is a Blender Python script that
// builds a model (mesh, armature, clips, markers) and exports it as binary glTF; it runs headless
//   blender -b --factory-startup -P <name>.py -- <out.glb>
// and the glTF becomes `<out>/<name>.mesh` and the low-memory `<out>/<name>.low.mesh`
// (tools/content_build/GltfModel.h). A script runs again only when its bytes, the bytes of a module
// of ours it imports (beside it or in the art folder, followed through other such modules) or
// Blender's version change: the glTF is kept under the cache folder, named by the hash of them all.
#pragma once

#include "tools/content_build/Export.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace pipkin::content {

struct BlenderArtOptions {
    std::vector<std::filesystem::path> artFolders; // each with a models/ folder of scripts
    std::filesystem::path outFolder;
    std::filesystem::path cacheFolder;
    std::string blender = "blender"; // a path, or a name looked up on PATH
};

struct BlenderArtModel {
    std::string name;
    bool ranScript = false; // false: the cached glTF was used
    double scriptSeconds = 0;
    double convertSeconds = 0;
};

struct CONTENT_BUILD_API BlenderArtReport {
    std::vector<BlenderArtModel> models;
    int scriptsRun() const;
};

// The message for a machine without Blender: the build stops on it rather than leave art out.
CONTENT_BUILD_API extern const char* const kBlenderMissing;

// False, with a reason, when a script fails, its glTF does not convert or Blender is missing.
CONTENT_BUILD_API bool BuildBlenderArt(const BlenderArtOptions& options, BlenderArtReport& report, std::string& error);

} // namespace pipkin::content
