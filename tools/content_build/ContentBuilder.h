// ContentBuilder: the content build. Reads a content folder (content/README.md) and writes the
// package folder the app runs from:
//   Resources.bundle            the built-in resources: every file under a "Resources" or
//                               "_Resources_" folder that no bundle takes, indexed by resource
//                               path, plus the generated tables (GeneratedTables.h)
//   StreamingAssets/<bundle>    one file per bundle of bundles.json
// Stands on engine/io for the bundle format, hashes and atomic writes.
#pragma once

#include "tools/content_build/Export.h"

#include "tools/content_build/Diagnostics.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace pipkin::content {

struct BuildOptions {
    std::filesystem::path contentDir;
    std::filesystem::path outDir;
    unsigned threads = 0; // 0: one per processor
    bool strict = false;  // warnings stop the build as errors do (our own content is built so in CI)
    // Folders laid out like the content folder's Assets/ tree, made by the build's own tools.
    std::vector<std::filesystem::path> generatedDirs{};
};

struct BuildReport {
    std::vector<BuildError> errors;
    std::vector<BuildWarning> warnings;
    int written = 0;   // files whose bytes changed
    int unchanged = 0; // files left as they were
    int removed = 0;   // files of an earlier build no longer made
    bool ok() const { return errors.empty(); }
};

CONTENT_BUILD_API BuildReport BuildContent(const BuildOptions& options);

// The command line: pipkin_content_build --content <dir> --out <package dir> [--generated <dir>]...
// [--strict] [--quiet]. Warnings are printed; with --strict they fail the build. Returns the exit
// code: 0 built, 1 build errors, 2 bad arguments.
//
// pipkin_content_build --check --out <package dir> --report <file> checks the package against
// its manifest and rewrites the report only when something is missing or damaged, so a build
// step that depends on the report runs again exactly then; exit code 0 either way, 2 for bad
// arguments.
CONTENT_BUILD_API int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace pipkin::content
