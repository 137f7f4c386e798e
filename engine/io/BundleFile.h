// BundleFile: reader of Pipkin's asset-bundle container, from a file or from memory.
// The writer is BundleWriter; the built-in resources are one such file, and so is every
// downloadable or packaged asset bundle.
//
// [SECTION] Format (version 1; every number little-endian)
//
//   Header, 64 bytes:
//     0  char[8] magic        "PIPKBNDL"
//     8  u32     version      1
//    12  u32     headerSize   64
//    16  u64     fileSize     length of the whole file in bytes
//    24  u32     entryCount
//    28  u32     resourceCount rows of the resource index
//    32  u32     stringsSize  bytes of the string pool
//    36  u32     flags        bit 0: the file carries a resource index (the built-in resources)
//    40  u64     dataOffset   start of the data area = stringsEnd rounded up to 16
//    48  u32     bodyCrc      CRC-32 of bytes [64, fileSize)
//    52  u32     reserved     0
//    56  u32     reserved     0
//    60  u32     headerCrc    CRC-32 of bytes [0, 60)
//   Entry table at 64, entryCount records of 40 bytes, sorted by (lower-case path, kind):
//     0  u32 pathOffset, 4 u32 pathLength   asset path in the string pool ("Assets/...")
//     8  u32 kindOffset, 12 u32 kindLength  asset kind: "texture", "sprite", "text", ...
//    16  u64 offset                         absolute file offset of the entry's bytes
//    24  u64 size
//    32  u32 crc                            CRC-32 of the entry's bytes
//    36  u32 flags                          bit 0 main object of its file, bit 1 generated
//   Resource index right after, resourceCount records of 12 bytes, sorted by lower-case path:
//     0  u32 pathOffset, 4 u32 pathLength   built-in resource path ("VumoAudio/AudioManagerSettings")
//     8  u32 entryIndex                     the entry it names
//   String pool right after (UTF-8, no terminators), zero padding to 16, then the data area,
//   each entry's bytes starting on a 16-byte boundary with zero padding between.
//
// An asset path may carry several kinds (a PNG's "texture" and its "sprite"); a (path, kind)
// pair occurs once. Paths, names and resource paths are matched without regard to ASCII case.
// Opening checks the magic, the version, both CRCs, the file size against the header (a cut-short
// or lengthened file is refused), every count, offset and length against the file, and refuses
// duplicates; reading an entry checks its CRC. Failures are texts, never exceptions.
#pragma once

#include "engine/io/Export.h"

#include "engine/io/IoResult.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BundleOpenJob;

// One entry of a bundle's table. Its texts are views into the text block of the BundleFile it
// came from, so an entry (or a copy of one) is valid as long as that file is open.
struct BundleEntry {
    static constexpr std::uint32_t kMainAsset = 1u << 0; // the object a bare load of the path gives
    static constexpr std::uint32_t kGenerated = 1u << 1; // made by the build, not from a content file

    std::uint32_t index = 0;
    std::uint32_t crc = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint8_t flags = 0;

    std::string_view path() const { return {m_Path, m_PathLength}; }
    std::string_view kind() const { return {m_Path - m_KindBack, m_KindLength}; }

private:
    friend class BundleFile;
    // Forty bytes an entry: the built-in resources hold thousands, all kept from the start. The
    // kind's text lies m_KindBack bytes before the path's, as the file's kinds come first in its
    // text block.
    std::uint8_t m_KindLength = 0;
    std::uint16_t m_PathLength = 0;
    std::uint32_t m_KindBack = 0;
    const char* m_Path = nullptr;
};

// One row of a bundle's resource index: a built-in resource path and the entry it names.
struct BundleResourceRow {
    std::string_view path;
    std::uint32_t entryIndex = 0;
    bool operator==(const BundleResourceRow&) const = default;
};

class ENGINE_IO_API BundleFile {
public:
    static constexpr char kMagic[8] = {'P', 'I', 'P', 'K', 'B', 'N', 'D', 'L'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::uint32_t kHeaderSize = 64;
    static constexpr std::uint32_t kEntrySize = 40;
    static constexpr std::uint32_t kResourceRowSize = 12;
    static constexpr std::uint32_t kHasResourceIndex = 1u << 0;

    // Called with the share of the file checked so far (0..1); answering true cancels.
    using Progress = std::function<bool(float done)>;

    ~BundleFile();
    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;

    static IoResult Open(const std::filesystem::path& path, std::unique_ptr<BundleFile>& file,
                         const Progress& progress = {});
    static IoResult OpenMemory(std::string bytes, std::unique_ptr<BundleFile>& file);
    // As Open, without reading the data area through: the header and the tables are checked as
    // Open checks them (the tables against the body CRC, folded from the entries' own CRCs and
    // the zero padding between them), and each entry's bytes when they are read. The built-in
    // resources open this way, before the first picture. A file whose data area is not laid out
    // as BundleWriter lays it out, or whose folded CRC does not match, is read whole as by Open.
    static IoResult OpenTablesOnly(const std::filesystem::path& path, std::unique_ptr<BundleFile>& file);
    // Opens on a worker thread; poll the job from the main thread.
    static std::unique_ptr<BundleOpenJob> OpenAsync(const std::filesystem::path& path);

    // The file name without its extensions, as assets are named in a bundle: "Assets/A/x.png" -> "x",
    // "Assets/A/x.asset.json" -> "x".
    static std::string AssetName(std::string_view path);
    // The path with the extensions of its file name removed: "A/B/x.asset.json" -> "A/B/x".
    static std::string StripExtension(std::string_view path);

    // Where it was opened from (a path, or "<memory>"), for messages.
    const std::string& source() const { return m_Source; }
    std::uint64_t fileSize() const { return m_FileSize; }
    const std::vector<BundleEntry>& entries() const { return m_Entries; }
    bool hasResourceIndex() const { return m_HasResourceIndex; }

    // By full asset path. An empty kind gives the path's main object (else its first entry).
    const BundleEntry* Find(std::string_view assetPath, std::string_view kind = {}) const;
    std::vector<const BundleEntry*> FindAll(std::string_view assetPath) const;
    // By bare name (file name without extension); the first in table order when several match.
    const BundleEntry* FindByName(std::string_view name, std::string_view kind = {}) const;
    std::vector<const BundleEntry*> FindAllByName(std::string_view name) const;
    // By built-in resource path; empty without a resource index.
    const BundleEntry* FindResource(std::string_view resourcePath, std::string_view kind = {}) const;
    std::vector<const BundleEntry*> FindResources(std::string_view resourcePath) const;
    // Every resource path of the index with the entry it names, in table order.
    class ResourceRows;
    ResourceRows resourceRows() const;

    // The bytes of one of this file's entries (or a copy of one), checked against its CRC.
    // Safe to call from several threads.
    IoResult ReadEntry(const BundleEntry& entry, std::string& bytes) const;
    IoResult ReadEntry(const BundleEntry& entry, std::vector<std::uint8_t>& bytes) const;

    // Where the bytes come from: memory or an open file (defined in BundleFile.cpp).
    class Source;

private:
    BundleFile();
    template <class Bytes>
    IoResult ReadEntryInto(const BundleEntry& entry, Bytes& bytes) const;
    static IoResult Parse(std::unique_ptr<Source> source, std::unique_ptr<BundleFile>& file, const Progress& progress,
                          bool scanData = true);
    // The entries a key names: the positions [first, last) of one of the sorted indexes below.
    struct Run {
        const std::vector<std::uint32_t>* order = nullptr;
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        bool resourceRows = false; // the index orders resource rows, not entries
    };
    Run PathRun(std::string_view assetPath) const;
    Run NameRun(std::string_view name) const;
    Run ResourceRun(std::string_view resourcePath) const;
    const BundleEntry& At(const Run& run, std::uint32_t position) const;
    const BundleEntry* Pick(const Run& run, std::string_view kind) const;
    std::vector<const BundleEntry*> All(const Run& run) const;

    std::unique_ptr<Source> m_Data;
    std::string m_Source;
    std::uint64_t m_FileSize = 0;
    bool m_HasResourceIndex = false;
    // Every text of the tables once: the distinct kinds, then each path (shared by the entries
    // of that path), then any resource path that is not part of its entry's path.
    std::unique_ptr<char[]> m_Text;
    std::vector<BundleEntry> m_Entries;
    // A resource row's path is text of m_Text, most often inside its entry's path
    // ("Assets/A/Resources/B/x.asset" names "B/x").
    struct ResourceRow {
        std::uint32_t textAt = 0;
        std::uint32_t entry = 0;
        std::uint16_t length = 0;
    };
    std::vector<ResourceRow> m_ResourceRows;
    // Entry numbers sorted by lower-case path, by lower-case name, and resource row numbers by
    // lower-case resource path; ties keep table order. Four bytes a row where maps of strings
    // took a few hundred (the built-in resources have thousands of rows, read at the start), and
    // none for a table in that order already (BundleWriter sorts entries and rows by path).
    std::vector<std::uint32_t> m_ByPath;
    std::vector<std::uint32_t> m_ByName;
    std::vector<std::uint32_t> m_ByResource;
};

// The resource rows of a BundleFile as BundleResourceRow values (valid while the file is open).
class BundleFile::ResourceRows {
public:
    class Iterator {
    public:
        using value_type = BundleResourceRow;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        BundleResourceRow operator*() const {
            return {std::string_view(m_Text + m_Row->textAt, m_Row->length), m_Row->entry};
        }
        Iterator& operator++() {
            ++m_Row;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_Row;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_Row == other.m_Row; }

    private:
        friend class ResourceRows;
        Iterator(const char* text, const ResourceRow* row) : m_Text(text), m_Row(row) {}
        const char* m_Text = nullptr;
        const ResourceRow* m_Row = nullptr;
    };
    Iterator begin() const { return {m_Text, m_Rows.data()}; }
    Iterator end() const { return {m_Text, m_Rows.data() + m_Rows.size()}; }
    std::size_t size() const { return m_Rows.size(); }

private:
    friend class BundleFile;
    ResourceRows(const char* text, const std::vector<ResourceRow>& rows) : m_Text(text), m_Rows(rows) {}
    const char* m_Text;
    const std::vector<ResourceRow>& m_Rows;
};

inline BundleFile::ResourceRows BundleFile::resourceRows() const { return {m_Text.get(), m_ResourceRows}; }

} // namespace engine
