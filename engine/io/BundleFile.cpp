// BundleFile: parses and checks the container described in BundleFile.h, over either a byte
// string or an open file descriptor (read with pread, so entry reads may run on any thread and
// a cache file replaced on disk does not disturb an open bundle).
//
// [SECTION] Sources
// [SECTION] Opening and checking
// [SECTION] Lookups and reads
#include "engine/io/BundleFile.h"

#include "engine/io/AsciiText.h"
#include "engine/io/BundleOpenJob.h"
#include "engine/io/Crc32.h"
#include "engine/io/internal/BundleFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

using namespace bundle_format;

// [SECTION] Sources

class BundleFile::Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly length bytes at offset into out (resized).
    virtual IoResult ReadAt(std::uint64_t offset, std::uint64_t length, std::string& out) const = 0;
};

namespace {

class MemorySource final : public BundleFile::Source {
public:
    explicit MemorySource(std::string bytes) : m_Bytes(std::move(bytes)) {}
    std::uint64_t size() const override { return m_Bytes.size(); }
    IoResult ReadAt(std::uint64_t offset, std::uint64_t length, std::string& out) const override {
        if (offset > m_Bytes.size() || length > m_Bytes.size() - offset) return IoResult::Fail("read past the end");
        out.assign(m_Bytes, static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        return IoResult::Ok();
    }

private:
    std::string m_Bytes;
};

class FileSource final : public BundleFile::Source {
public:
    FileSource(int fd, std::uint64_t size) : m_Fd(fd), m_Size(size) {}
    ~FileSource() override { ::close(m_Fd); }
    std::uint64_t size() const override { return m_Size; }
    IoResult ReadAt(std::uint64_t offset, std::uint64_t length, std::string& out) const override {
        if (length > std::numeric_limits<std::size_t>::max() / 2) return IoResult::Fail("entry too large");
        out.resize(static_cast<std::size_t>(length));
        std::uint64_t done = 0;
        while (done < length) {
            ssize_t n = ::pread(m_Fd, out.data() + done, static_cast<std::size_t>(length - done),
                                static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR) continue;
                return IoResult::Fail(std::string("read failed: ") + std::strerror(errno));
            }
            if (n == 0) return IoResult::Fail("the file is shorter than when it was opened");
            done += static_cast<std::uint64_t>(n);
        }
        return IoResult::Ok();
    }

private:
    int m_Fd;
    std::uint64_t m_Size;
};

std::string Hex(std::uint32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08x", v);
    return buffer;
}

} // namespace

// [SECTION] Opening and checking

BundleFile::BundleFile() = default;
BundleFile::~BundleFile() = default;

namespace {
// The open file as a source; null (with the message) when it is missing or not a regular file.
std::unique_ptr<BundleFile::Source> OpenSource(const fs::path& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Could not open bundle " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "Bundle " + path.string() + " is not a regular file";
        return nullptr;
    }
    return std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(st.st_size));
}

// The CRC of the whole data area from the entries' own CRCs, when the entries lie one after the
// other in offset order with less than 16 bytes of (zero) padding before each and after the last,
// as BundleWriter writes them; false for any other layout.
bool FoldDataCrc(const std::vector<BundleEntry>& entries, std::uint64_t dataOffset, std::uint64_t fileSize,
                 std::uint32_t& crc) {
    static const char kZeros[16] = {};
    std::vector<const BundleEntry*> byOffset;
    byOffset.reserve(entries.size());
    for (const BundleEntry& e : entries) byOffset.push_back(&e);
    std::stable_sort(byOffset.begin(), byOffset.end(),
                     [](const BundleEntry* a, const BundleEntry* b) { return a->offset < b->offset; });
    std::uint64_t at = dataOffset;
    auto pad = [&](std::uint64_t to) {
        if (to < at || to - at >= sizeof kZeros) return false;
        const auto gap = static_cast<std::size_t>(to - at);
        if (gap > 0) crc = Crc32::Update(crc, std::string_view(kZeros, gap));
        at = to;
        return true;
    };
    for (const BundleEntry* e : byOffset) {
        if (!pad(e->offset)) return false;
        crc = Crc32::Combine(crc, e->crc, e->size);
        at += e->size;
    }
    return pad(fileSize);
}
} // namespace

IoResult BundleFile::Open(const fs::path& path, std::unique_ptr<BundleFile>& file, const Progress& progress) {
    file.reset();
    std::string error;
    std::unique_ptr<Source> source = OpenSource(path, error);
    if (!source) return IoResult::Fail(error);
    IoResult result = Parse(std::move(source), file, progress);
    if (!result) return IoResult::Fail("Bundle " + path.string() + ": " + result.error());
    file->m_Source = path.string();
    return result;
}

IoResult BundleFile::OpenTablesOnly(const fs::path& path, std::unique_ptr<BundleFile>& file) {
    file.reset();
    std::string error;
    std::unique_ptr<Source> source = OpenSource(path, error);
    if (!source) return IoResult::Fail(error);
    IoResult result = Parse(std::move(source), file, {}, false);
    if (!result) return IoResult::Fail("Bundle " + path.string() + ": " + result.error());
    file->m_Source = path.string();
    return result;
}

IoResult BundleFile::OpenMemory(std::string bytes, std::unique_ptr<BundleFile>& file) {
    file.reset();
    IoResult result = Parse(std::make_unique<MemorySource>(std::move(bytes)), file, {});
    if (!result) return IoResult::Fail("Bundle <memory>: " + result.error());
    file->m_Source = "<memory>";
    return result;
}

std::unique_ptr<BundleOpenJob> BundleFile::OpenAsync(const fs::path& path) {
    return std::make_unique<BundleOpenJob>(path);
}

IoResult BundleFile::Parse(std::unique_ptr<Source> source, std::unique_ptr<BundleFile>& file, const Progress& progress,
                           bool scanData) {
    const std::uint64_t actualSize = source->size();
    if (actualSize < kHeaderSize)
        return IoResult::Fail("too short to be a bundle (" + std::to_string(actualSize) + " bytes)");

    std::string header;
    if (IoResult r = source->ReadAt(0, kHeaderSize, header); !r) return r;
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return IoResult::Fail("not a bundle file (bad magic)");
    const char* h = header.data();
    const std::uint32_t version = ReadU32(h + 8);
    if (version != kVersion) return IoResult::Fail("unsupported bundle version " + std::to_string(version));
    if (ReadU32(h + 12) != kHeaderSize)
        return IoResult::Fail("unexpected header size " + std::to_string(ReadU32(h + 12)));
    if (Crc32::Compute(std::string_view(h, 60)) != ReadU32(h + 60))
        return IoResult::Fail("header is corrupt (checksum mismatch)");

    const std::uint64_t fileSize = ReadU64(h + 16);
    if (actualSize < fileSize)
        return IoResult::Fail("truncated: " + std::to_string(actualSize) + " of " + std::to_string(fileSize) +
                              " bytes");
    if (actualSize > fileSize)
        return IoResult::Fail("has " + std::to_string(actualSize - fileSize) + " unexpected bytes after its end");

    const std::uint32_t entryCount = ReadU32(h + 24);
    const std::uint32_t resourceCount = ReadU32(h + 28);
    const std::uint32_t stringsSize = ReadU32(h + 32);
    const std::uint32_t flags = ReadU32(h + 36);
    const std::uint64_t dataOffset = ReadU64(h + 40);
    const std::uint32_t bodyCrc = ReadU32(h + 48);
    if (flags & ~kHasResourceIndex) return IoResult::Fail("unknown header flags " + Hex(flags));
    if (ReadU32(h + 52) != 0 || ReadU32(h + 56) != 0) return IoResult::Fail("reserved header fields are not zero");
    if (resourceCount > 0 && !(flags & kHasResourceIndex))
        return IoResult::Fail("resource rows without a resource index");

    // All in 64 bits: counts are 32-bit, so none of these sums can wrap.
    const std::uint64_t entriesAt = kHeaderSize;
    const std::uint64_t resourcesAt = entriesAt + std::uint64_t(entryCount) * kEntrySize;
    const std::uint64_t stringsAt = resourcesAt + std::uint64_t(resourceCount) * kResourceRowSize;
    const std::uint64_t stringsEnd = stringsAt + stringsSize;
    if (stringsEnd > fileSize) return IoResult::Fail("tables run past the end of the file");
    if (dataOffset != AlignUp(stringsEnd, 16) || dataOffset > fileSize)
        return IoResult::Fail("data area offset " + std::to_string(dataOffset) + " does not follow the tables");

    // The tables are read once and checksummed with the rest, so what is checked is what is used.
    std::string tables;
    if (IoResult r = source->ReadAt(kHeaderSize, dataOffset - kHeaderSize, tables); !r) return r;
    const std::uint32_t tablesCrc = Crc32::Compute(tables);
    auto scanBody = [&]() -> IoResult {
        std::uint32_t crc = tablesCrc;
        const std::uint64_t total = fileSize - kHeaderSize;
        std::uint64_t done = tables.size();
        std::string chunk;
        for (std::uint64_t at = dataOffset; at < fileSize;) {
            if (progress && progress(total ? float(double(done) / double(total)) : 1.0f))
                return IoResult::Fail("cancelled");
            std::uint64_t n = std::min<std::uint64_t>(fileSize - at, 1u << 20);
            if (IoResult r = source->ReadAt(at, n, chunk); !r) return r;
            crc = Crc32::Update(crc, chunk);
            at += n;
            done += n;
        }
        if (crc != bodyCrc) return IoResult::Fail("content is corrupt (checksum mismatch)");
        return IoResult::Ok();
    };
    // Without the data scan the tables are read before they are checked: every field is
    // range-checked as it is read, so damaged tables are refused either way.
    if (scanData)
        if (IoResult r = scanBody(); !r) return r;

    auto result = std::unique_ptr<BundleFile>(new BundleFile());
    result->m_FileSize = fileSize;
    result->m_HasResourceIndex = (flags & kHasResourceIndex) != 0;

    const char* t = tables.data();
    const std::string_view pool(t + (stringsAt - kHeaderSize), stringsSize);
    auto text = [&](const char* at, std::string& out) {
        std::uint32_t offset = ReadU32(at), length = ReadU32(at + 4);
        if (std::uint64_t(offset) + length > pool.size()) return false;
        out.assign(pool.substr(offset, length));
        return true;
    };

    // The writer sorts both tables by (lower-case path, kind), so a strictly increasing table has
    // no duplicates; only a table out of that order is searched for them.
    using Key = std::pair<std::string, std::string>;
    std::vector<Key> entryKeys;
    entryKeys.reserve(entryCount);
    auto firstDuplicate = [](const std::vector<Key>& keys) -> const Key* {
        bool increasing = true;
        for (std::size_t i = 1; i < keys.size() && increasing; ++i) increasing = keys[i - 1] < keys[i];
        if (increasing) return nullptr;
        std::set<Key> seen;
        for (const Key& key : keys)
            if (!seen.insert(key).second) return &key;
        return nullptr;
    };
    result->m_Entries.reserve(entryCount);
    result->m_ByPath.reserve(entryCount);
    result->m_ByName.reserve(entryCount);
    result->m_ByResource.reserve(resourceCount);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        const char* e = t + (entriesAt - kHeaderSize) + std::uint64_t(i) * kEntrySize;
        BundleEntry entry;
        entry.index = i;
        const std::string where = "entry " + std::to_string(i);
        if (!text(e, entry.path) || !IsValidPath(entry.path)) return IoResult::Fail(where + " has a bad path");
        if (!text(e + 8, entry.kind) || !IsValidKind(entry.kind)) return IoResult::Fail(where + " has a bad kind");
        entry.offset = ReadU64(e + 16);
        entry.size = ReadU64(e + 24);
        entry.crc = ReadU32(e + 32);
        entry.flags = ReadU32(e + 36);
        if (entry.offset < dataOffset || entry.offset > fileSize || entry.size > fileSize - entry.offset)
            return IoResult::Fail(where + " (" + entry.path + ") lies outside the data area");
        if (entry.flags & ~(BundleEntry::kMainAsset | BundleEntry::kGenerated))
            return IoResult::Fail(where + " has unknown flags " + Hex(entry.flags));
        std::string lower = AsciiLower(entry.path);
        // Lower-casing leaves '/' and '.' where they are, so the name of the lower-case path is
        // the lower-case name.
        result->m_ByName[AssetName(lower)].push_back(i);
        result->m_ByPath[lower].push_back(i);
        entryKeys.emplace_back(std::move(lower), entry.kind);
        result->m_Entries.push_back(std::move(entry));
    }
    if (const Key* duplicate = firstDuplicate(entryKeys)) {
        const auto& e = result->m_Entries[static_cast<std::size_t>(duplicate - entryKeys.data())];
        return IoResult::Fail("duplicate entry " + e.path + " (" + e.kind + ")");
    }
    entryKeys = {};

    std::vector<Key> resourceKeys;
    resourceKeys.reserve(resourceCount);
    result->m_ResourceRows.reserve(resourceCount);
    for (std::uint32_t i = 0; i < resourceCount; ++i) {
        const char* r = t + (resourcesAt - kHeaderSize) + std::uint64_t(i) * kResourceRowSize;
        std::string path;
        if (!text(r, path) || !IsValidPath(path))
            return IoResult::Fail("resource row " + std::to_string(i) + " has a bad path");
        std::uint32_t index = ReadU32(r + 8);
        if (index >= entryCount) return IoResult::Fail("resource row " + path + " names a missing entry");
        std::string lower = AsciiLower(path);
        result->m_ByResource[lower].push_back(index);
        resourceKeys.emplace_back(std::move(lower), result->m_Entries[index].kind);
        result->m_ResourceRows.emplace_back(std::move(path), index);
    }
    if (const Key* duplicate = firstDuplicate(resourceKeys)) {
        const auto& row = result->m_ResourceRows[static_cast<std::size_t>(duplicate - resourceKeys.data())];
        return IoResult::Fail("duplicate resource " + row.first + " (" + result->m_Entries[row.second].kind + ")");
    }
    if (!scanData) {
        std::uint32_t folded = tablesCrc;
        if (!FoldDataCrc(result->m_Entries, dataOffset, fileSize, folded) || folded != bodyCrc)
            if (IoResult r = scanBody(); !r) return r;
    }
    if (progress) progress(1.0f);

    result->m_Data = std::move(source);
    file = std::move(result);
    return IoResult::Ok();
}

// [SECTION] Lookups and reads

std::string BundleFile::AssetName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Content files carry compound extensions ("Settings.asset.json", "Fade.prefab.json"): the
    // name is everything before the first dot.
    std::size_t dot = name.find('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

std::string BundleFile::StripExtension(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = path.find('.', nameStart);
    if (dot != std::string_view::npos && dot > nameStart) return std::string(path.substr(0, dot));
    return std::string(path);
}

const BundleEntry* BundleFile::Pick(const std::vector<std::uint32_t>* list, std::string_view kind) const {
    if (!list || list->empty()) return nullptr;
    if (kind.empty()) {
        for (std::uint32_t i : *list)
            if (m_Entries[i].flags & BundleEntry::kMainAsset) return &m_Entries[i];
        return &m_Entries[list->front()];
    }
    for (std::uint32_t i : *list)
        if (m_Entries[i].kind == kind) return &m_Entries[i];
    return nullptr;
}

std::vector<const BundleEntry*> BundleFile::All(const std::vector<std::uint32_t>* list) const {
    std::vector<const BundleEntry*> out;
    if (list)
        for (std::uint32_t i : *list) out.push_back(&m_Entries[i]);
    return out;
}

namespace {
template <typename Map>
const std::vector<std::uint32_t>* Lookup(const Map& map, std::string_view key) {
    auto it = map.find(AsciiLower(key));
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

const BundleEntry* BundleFile::Find(std::string_view assetPath, std::string_view kind) const {
    return Pick(Lookup(m_ByPath, assetPath), kind);
}
std::vector<const BundleEntry*> BundleFile::FindAll(std::string_view assetPath) const {
    return All(Lookup(m_ByPath, assetPath));
}
const BundleEntry* BundleFile::FindByName(std::string_view name, std::string_view kind) const {
    return Pick(Lookup(m_ByName, name), kind);
}
std::vector<const BundleEntry*> BundleFile::FindAllByName(std::string_view name) const {
    return All(Lookup(m_ByName, name));
}
const BundleEntry* BundleFile::FindResource(std::string_view resourcePath, std::string_view kind) const {
    return Pick(Lookup(m_ByResource, resourcePath), kind);
}
std::vector<const BundleEntry*> BundleFile::FindResources(std::string_view resourcePath) const {
    return All(Lookup(m_ByResource, resourcePath));
}

IoResult BundleFile::ReadEntry(const BundleEntry& entry, std::string& bytes) const {
    bytes.clear();
    // A copy of an entry is fine; an entry of another bundle is not.
    const BundleEntry* own = entry.index < m_Entries.size() ? &m_Entries[entry.index] : nullptr;
    if (!own || own->offset != entry.offset || own->size != entry.size || own->crc != entry.crc ||
        own->path != entry.path)
        return IoResult::Fail("Bundle " + m_Source + ": the entry does not belong to this bundle");
    std::string data;
    if (IoResult r = m_Data->ReadAt(own->offset, own->size, data); !r)
        return IoResult::Fail("Bundle " + m_Source + ": could not read " + entry.path + " (" + entry.kind +
                              "): " + r.error());
    if (Crc32::Compute(data) != own->crc)
        return IoResult::Fail("Bundle " + m_Source + ": " + entry.path + " (" + entry.kind +
                              ") is corrupt (checksum mismatch)");
    bytes = std::move(data);
    return IoResult::Ok();
}

} // namespace engine
