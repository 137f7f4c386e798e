// OutputSet: the files one build makes in the package folder. Committing writes only the files
// whose bytes changed (so an up-to-date package keeps its timestamps) and removes files an
// earlier build made that this one no longer makes, using a manifest kept beside them. The
// manifest holds each file's size and CRC-32, so a package damaged or deleted after its build
// is found without building it again (Check).
#pragma once

#include "tools/content_build/Export.h"

#include "tools/content_build/Diagnostics.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pipkin::content {

struct OutputCounts {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
};

class CONTENT_BUILD_API OutputSet {
public:
    static constexpr const char* kManifestFile = "content-build.manifest";

    explicit OutputSet(std::filesystem::path outDir) : m_OutDir(std::move(outDir)) {}

    // relativePath uses "/" and stays inside the package folder.
    void Add(const std::string& relativePath, std::string bytes);
    bool Commit(Diagnostics& diagnostics, OutputCounts& counts) const;

    // What is wrong with the package folder against its manifest ("Resources.bundle: missing",
    // "StreamingAssets/x: damaged", ...); empty when every file is as the last build wrote it.
    static std::vector<std::string> Check(const std::filesystem::path& outDir);

private:
    std::filesystem::path m_OutDir;
    std::map<std::string, std::string> m_Files;
};

} // namespace pipkin::content
