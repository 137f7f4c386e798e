// OutputSet: compare, then AtomicFile::Write; the manifest lists one relative path per line.
#include "tools/content_build/OutputSet.h"

#include "engine/io/AtomicFile.h"

#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace pipkin::content {
namespace {

bool IsInside(const std::string& relative) {
    fs::path p(relative);
    if (relative.empty() || p.is_absolute()) return false;
    for (const fs::path& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

} // namespace

void OutputSet::Add(const std::string& relativePath, std::string bytes) { m_Files[relativePath] = std::move(bytes); }

bool OutputSet::Commit(Diagnostics& diagnostics, OutputCounts& counts) const {
    bool ok = true;
    auto writeIfChanged = [&](const fs::path& path, const std::string& bytes) {
        std::string existing;
        if (engine::AtomicFile::Read(path, existing).ok() && existing == bytes) {
            ++counts.unchanged;
            return;
        }
        if (engine::IoResult r = engine::AtomicFile::Write(path, bytes); !r) {
            diagnostics.Error(path, r.error());
            ok = false;
            return;
        }
        ++counts.written;
    };

    for (const auto& [relative, bytes] : m_Files) {
        if (!IsInside(relative)) {
            diagnostics.Error(m_OutDir / relative, "output path leaves the package folder");
            ok = false;
            continue;
        }
        writeIfChanged(m_OutDir / relative, bytes);
    }

    const fs::path manifest = m_OutDir / kManifestFile;
    std::string previous;
    if (engine::AtomicFile::Read(manifest, previous).ok()) {
        std::istringstream lines(previous);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || m_Files.count(line) || !IsInside(line)) continue;
            std::error_code ec;
            if (fs::remove(m_OutDir / line, ec)) ++counts.removed;
        }
    }
    std::string listing;
    for (const auto& [relative, bytes] : m_Files) listing += relative + "\n";
    if (ok) writeIfChanged(manifest, listing);
    return ok;
}

} // namespace pipkin::content
