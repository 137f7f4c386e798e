// BundleWriter: builds a bundle file (format in BundleFile.h) from entries added in any order.
// The output depends only on the entries, never on the order they were added, so the same
// content always gives the same bytes (and the same catalogue CRC and hash).
#pragma once

#include "engine/io/Export.h"

#include "engine/io/IoResult.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_IO_API BundleWriter {
public:
    // Refuses a bad kind or path, and a (path, kind) already added (paths compared without case).
    IoResult Add(std::string_view assetPath, std::string_view kind, std::string bytes, std::uint32_t flags = 0);
    // Adds a row to the resource index naming the entry (assetPath, kind) added before, and marks
    // the output as carrying a resource index. A (resource path, kind) occurs once.
    IoResult AddResource(std::string_view resourcePath, std::string_view assetPath, std::string_view kind);
    // Marks the output as carrying a resource index even when it has no rows.
    void SetHasResourceIndex(bool value) { m_HasResourceIndex = value; }

    std::size_t entryCount() const { return m_Entries.size(); }

    IoResult Build(std::string& bytes) const;
    // Build, then AtomicFile::Write.
    IoResult WriteTo(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string path, kind, bytes;
        std::uint32_t flags = 0;
    };
    struct Resource {
        std::string resourcePath, assetPath, kind;
    };
    std::vector<Entry> m_Entries;
    std::vector<Resource> m_Resources;
    std::map<std::pair<std::string, std::string>, std::size_t> m_EntryIndex;    // (lower path, kind)
    std::map<std::pair<std::string, std::string>, std::size_t> m_ResourceIndex; // (lower resource path, kind)
    bool m_HasResourceIndex = false;
};

} // namespace engine
