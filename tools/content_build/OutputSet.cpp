// OutputSet: compare, then AtomicFile::Write; the manifest lists one file per line as
// "<relative path>\t<size>\t<CRC-32 in hex>".
#include "tools/content_build/OutputSet.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Crc32.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace pipkin::content {
namespace {

// Judges the path's text alone, without looking at the disk. Whole components are compared, so
// "a..b" passes, while "a/../b" is refused although it would end up inside.
bool IsInside(const std::string& relative) {
    fs::path p(relative);
    if (relative.empty() || p.is_absolute()) return false;
    for (const fs::path& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

// Always eight digits, 0x1f giving "0000001f", because Check compares checksums as text. The ninth
// char holds the terminator.
std::string Hex(std::uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", v);
    return text;
}

struct ManifestLine {
    std::string path, size, crc;
};

// Fields that are absent stay empty: a line without a tab gives a path only. Commit needs no more
// than that, while Check reports such a line.
ManifestLine SplitLine(const std::string& line) {
    ManifestLine m;
    const size_t a = line.find('\t');
    m.path = line.substr(0, a);
    if (a == std::string::npos) return m;
    const size_t b = line.find('\t', a + 1);
    m.size = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (b != std::string::npos) m.crc = line.substr(b + 1);
    return m;
}

} // namespace

// Adding the same path again replaces the earlier bytes.
void OutputSet::Add(const std::string& relativePath, std::string bytes) { m_Files[relativePath] = std::move(bytes); }

bool OutputSet::Commit(Diagnostics& diagnostics, OutputCounts& counts) const {
    bool ok = true;
    auto writeIfChanged = [&](const fs::path& path, const std::string& bytes) {
        std::string existing;
        // A file that cannot be read, such as one that does not exist yet, counts as changed and
        // is written.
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

    // A failure does not end the loop, so one run reports every file that went wrong.
    for (const auto& [relative, bytes] : m_Files) {
        if (!IsInside(relative)) {
            diagnostics.Error(m_OutDir / relative, "output path leaves the package folder");
            ok = false;
            continue;
        }
        writeIfChanged(m_OutDir / relative, bytes);
    }

    // The old manifest is read before it is replaced, as it is the only record of what earlier
    // runs wrote. Files it lists that are no longer in the set are removed; files it never listed
    // are left alone.
    const fs::path manifest = m_OutDir / kManifestFile;
    std::string previous;
    if (engine::AtomicFile::Read(manifest, previous).ok()) {
        std::istringstream lines(previous);
        std::string line;
        while (std::getline(lines, line)) {
            const std::string path = SplitLine(line).path;
            // The manifest is read back from disk and may have been edited, so its paths pass the
            // same test before anything is deleted.
            if (path.empty() || m_Files.count(path) || !IsInside(path)) continue;
            std::error_code ec;
            if (fs::remove(m_OutDir / path, ec)) ++counts.removed;
        }
    }
    std::string listing;
    for (const auto& [relative, bytes] : m_Files)
        listing += relative + "\t" + std::to_string(bytes.size()) + "\t" + Hex(engine::Crc32::Compute(bytes)) + "\n";
    // The manifest is bookkeeping, not counted among the package's files.
    if (ok) {
        const OutputCounts files = counts;
        writeIfChanged(manifest, listing);
        counts = files;
    }
    return ok;
}

// Returns one text per problem, and an empty list when each listed file matches its size and
// checksum. Files on disk that the manifest does not list are not reported.
std::vector<std::string> OutputSet::Check(const fs::path& outDir) {
    std::vector<std::string> problems;
    std::string listing;
    if (!engine::AtomicFile::Read(outDir / kManifestFile, listing).ok()) {
        problems.push_back(std::string(kManifestFile) + ": missing");
        return problems;
    }
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const ManifestLine m = SplitLine(line);
        if (m.size.empty() || m.crc.empty() || !IsInside(m.path)) {
            problems.push_back(std::string(kManifestFile) + ": no size and CRC for " + m.path);
            continue;
        }
        std::uint32_t crc = 0;
        std::uint64_t size = 0;
        std::error_code ec;
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // examined is reported as missing.
        if (!fs::is_regular_file(outDir / m.path, ec)) {
            problems.push_back(m.path + ": missing");
        } else if (!engine::Crc32::ComputeFile(outDir / m.path, crc, &size).ok() || std::to_string(size) != m.size ||
                   Hex(crc) != m.crc) {
            problems.push_back(m.path + ": damaged");
        }
    }
    return problems;
}

} // namespace pipkin::content
