// AnimationBuilder: every rig of a folder (content/Rigs/**/*.rig.json) built into the generated
// content folder the content build reads beside content/ (its Assets/ tree):
//   <meshFolder>/<animation><layer>_<frame>.mesh       one engine mesh per distinct frame
//   <assetFolder>/<animation><layer>.asset.json        a "Wispen.MeshAnimationAsset" of the frames
//   <assetFolder>/<animation><layer>_LowMem.asset.json  with lowMem k: every k-th frame, sharing
//                                                      the same meshes
// Frames that come out identical (a held pose) share one mesh file. Only changed files are
// written; files of an earlier build that no longer come out are removed.
#pragma once

#include "tools/anim_build/Export.h"

#include "tools/content_build/Diagnostics.h"

#include <filesystem>
#include <iosfwd>

namespace pipkin::anim {

struct AnimBuildReport {
    std::vector<content::BuildError> errors;
    int rigs = 0;
    int animations = 0; // assets written, low-memory copies included
    int meshes = 0;     // distinct frame meshes
    int written = 0, unchanged = 0, removed = 0;
    bool ok() const { return errors.empty(); }
};

ANIM_BUILD_API AnimBuildReport BuildAnimations(const std::filesystem::path& rigsDir,
                                               const std::filesystem::path& outDir);

// pipkin_anim_build --rigs <dir> --out <generated content dir> [--quiet]; 0 built, 1 errors, 2 usage.
ANIM_BUILD_API int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace pipkin::anim
