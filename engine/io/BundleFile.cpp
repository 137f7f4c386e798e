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
#include <unordered_map>

namespace fs = std::filesystem;

namespace engine {

using namespace bundle_format;

// [SECTION] Keys: paths and names compared without regard to ASCII case, without copies

namespace {

unsigned char LowerByte(char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// <0, 0 or >0 as the lower-case texts order byte by byte.
int CompareLower(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue; // most keys share long prefixes ("Assets/...")
        const unsigned char x = LowerByte(a[i]), y = LowerByte(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The file name without its extensions (see AssetName), inside the path.
std::string_view NameOf(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Content files carry compound extensions ("Settings.asset.json", "Fade.prefab.json"): the
    // name is everything before the first dot.
    std::size_t dot = name.find('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

// Row numbers 0..count-1 sorted by their key's lower case, ties in row order; empty when the
// rows are in that order already, as a table the writer sorted by that key is (its paths, its
// resource paths), so that such a table costs no index.
template <typename KeyOf>
std::vector<std::uint32_t> SortedRows(std::uint32_t count, KeyOf keyOf) {
    auto less = [&](std::uint32_t a, std::uint32_t b) { return CompareLower(keyOf(a), keyOf(b)) < 0; };
    bool inOrder = true;
    for (std::uint32_t i = 1; i < count && inOrder; ++i) inOrder = !less(i, i - 1);
    if (inOrder) return {};
    std::vector<std::uint32_t> rows(count);
    for (std::uint32_t i = 0; i < count; ++i) rows[i] = i;
    std::stable_sort(rows.begin(), rows.end(), less);
    return rows;
}

// The positions [first, last) in key order of the rows whose key matches; the row at a position
// is order[position], or the position itself when order is empty.
template <typename KeyOf>
std::pair<std::uint32_t, std::uint32_t> FindRun(const std::vector<std::uint32_t>& order, std::uint32_t count,
                                                std::string_view key, KeyOf keyOf) {
    auto keyAt = [&](std::uint32_t position) { return keyOf(order.empty() ? position : order[position]); };
    // The first position in [from, count) whose key is not before the key (strictly: not at or
    // before it); keys ascend with the position.
    auto boundary = [&](std::uint32_t from, bool strictly) {
        std::uint32_t low = from, high = count;
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            const int c = CompareLower(keyAt(mid), key);
            if (c < 0 || (strictly && c == 0)) low = mid + 1;
            else high = mid;
        }
        return low;
    };
    const std::uint32_t first = boundary(0, false);
    return {first, boundary(first, true)};
}

} // namespace

// [SECTION] Sources

class BundleFile::Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly length bytes at offset into out, which has room for them.
    virtual IoResult ReadInto(std::uint64_t offset, std::uint64_t length, char* out) const = 0;
    // Reads exactly length bytes at offset into out (resized).
    template <class Bytes>
    IoResult ReadAt(std::uint64_t offset, std::uint64_t length, Bytes& out) const {
        if (length > std::numeric_limits<std::size_t>::max() / 2) return IoResult::Fail("entry too large");
        out.resize(static_cast<std::size_t>(length));
        return ReadInto(offset, length, reinterpret_cast<char*>(out.data()));
    }
};

namespace {

class MemorySource final : public BundleFile::Source {
public:
    explicit MemorySource(std::string bytes) : m_Bytes(std::move(bytes)) {}
    std::uint64_t size() const override { return m_Bytes.size(); }
    IoResult ReadInto(std::uint64_t offset, std::uint64_t length, char* out) const override {
        if (offset > m_Bytes.size() || length > m_Bytes.size() - offset) return IoResult::Fail("read past the end");
        if (length > 0) std::memcpy(out, m_Bytes.data() + offset, static_cast<std::size_t>(length)); // out may be null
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
    IoResult ReadInto(std::uint64_t offset, std::uint64_t length, char* out) const override {
        std::uint64_t done = 0;
        while (done < length) {
            ssize_t n =
                ::pread(m_Fd, out + done, static_cast<std::size_t>(length - done), static_cast<off_t>(offset + done));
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

std::string FlagsHex(std::uint32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08x", v);
    return buffer;
}

} // namespace

// [SECTION] Opening and checking

static_assert(sizeof(BundleEntry) == 40, "the built-in resources keep thousands of entries from the start");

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
    if (flags & ~kHasResourceIndex) return IoResult::Fail("unknown header flags " + FlagsHex(flags));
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
    auto text = [&](const char* at, std::string_view& out) {
        std::uint32_t offset = ReadU32(at), length = ReadU32(at + 4);
        if (std::uint64_t(offset) + length > pool.size()) return false;
        out = pool.substr(offset, length);
        return true;
    };

    // The writer sorts both tables by (lower-case path, kind), so a strictly increasing table has
    // no duplicates; only a table out of that order is searched for them.
    using Key = std::pair<std::string, std::string>;
    auto firstDuplicate = [](std::uint32_t count, auto pathOf, auto kindOf) -> std::int64_t {
        bool increasing = true;
        for (std::uint32_t i = 1; i < count && increasing; ++i) {
            const int c = CompareLower(pathOf(i - 1), pathOf(i));
            increasing = c < 0 || (c == 0 && kindOf(i - 1) < kindOf(i));
        }
        if (increasing) return -1;
        std::set<Key> seen;
        for (std::uint32_t i = 0; i < count; ++i)
            if (!seen.emplace(AsciiLower(pathOf(i)), std::string(kindOf(i))).second) return i;
        return -1;
    };

    // Until the text block is laid out, the texts are views into the tables read above.
    std::vector<std::string_view> paths(entryCount), kinds(entryCount);
    result->m_Entries.resize(entryCount);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        const char* e = t + (entriesAt - kHeaderSize) + std::uint64_t(i) * kEntrySize;
        BundleEntry& entry = result->m_Entries[i];
        entry.index = i;
        const std::string where = "entry " + std::to_string(i);
        if (!text(e, paths[i]) || !IsValidPath(paths[i])) return IoResult::Fail(where + " has a bad path");
        if (!text(e + 8, kinds[i]) || !IsValidKind(kinds[i])) return IoResult::Fail(where + " has a bad kind");
        entry.offset = ReadU64(e + 16);
        entry.size = ReadU64(e + 24);
        entry.crc = ReadU32(e + 32);
        const std::uint32_t entryFlags = ReadU32(e + 36);
        if (entry.offset < dataOffset || entry.offset > fileSize || entry.size > fileSize - entry.offset)
            return IoResult::Fail(where + " (" + std::string(paths[i]) + ") lies outside the data area");
        if (entryFlags & ~(BundleEntry::kMainAsset | BundleEntry::kGenerated))
            return IoResult::Fail(where + " has unknown flags " + FlagsHex(entryFlags));
        entry.flags = static_cast<std::uint8_t>(entryFlags);
    }
    const std::int64_t duplicate = firstDuplicate(
        entryCount, [&](std::uint32_t i) { return paths[i]; }, [&](std::uint32_t i) { return kinds[i]; });
    if (duplicate >= 0) {
        const auto i = static_cast<std::size_t>(duplicate);
        return IoResult::Fail("duplicate entry " + std::string(paths[i]) + " (" + std::string(kinds[i]) + ")");
    }

    std::vector<std::string_view> rowPaths(resourceCount);
    result->m_ResourceRows.resize(resourceCount);
    for (std::uint32_t i = 0; i < resourceCount; ++i) {
        const char* r = t + (resourcesAt - kHeaderSize) + std::uint64_t(i) * kResourceRowSize;
        if (!text(r, rowPaths[i]) || !IsValidPath(rowPaths[i]))
            return IoResult::Fail("resource row " + std::to_string(i) + " has a bad path");
        const std::uint32_t index = ReadU32(r + 8);
        if (index >= entryCount)
            return IoResult::Fail("resource row " + std::string(rowPaths[i]) + " names a missing entry");
        result->m_ResourceRows[i].entry = index;
        result->m_ResourceRows[i].length = static_cast<std::uint16_t>(rowPaths[i].size());
    }
    auto& rows = result->m_ResourceRows;
    const std::int64_t duplicateRow = firstDuplicate(
        resourceCount, [&](std::uint32_t i) { return rowPaths[i]; },
        [&](std::uint32_t i) { return kinds[rows[i].entry]; });
    if (duplicateRow >= 0) {
        const auto i = static_cast<std::size_t>(duplicateRow);
        return IoResult::Fail("duplicate resource " + std::string(rowPaths[i]) + " (" +
                              std::string(kinds[rows[i].entry]) + ")");
    }

    // The text block: each distinct kind, then each path once (the entries of a path are
    // neighbours in a table sorted by path), then the resource paths not found in their entry's
    // path. Laid out first, then written once at its final size.
    std::vector<std::string_view> pieces;
    std::uint64_t blockSize = 0;
    auto place = [&](std::string_view piece) {
        const auto at = static_cast<std::uint32_t>(blockSize);
        pieces.push_back(piece);
        blockSize += piece.size();
        return at;
    };
    std::unordered_map<std::string_view, std::uint32_t> interned;
    std::vector<std::uint32_t> kindAt(entryCount), pathAt(entryCount);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        auto [at, added] = interned.try_emplace(kinds[i]);
        if (added) at->second = place(kinds[i]);
        kindAt[i] = at->second;
    }
    for (std::uint32_t i = 0; i < entryCount; ++i)
        pathAt[i] = i > 0 && paths[i] == paths[i - 1] ? pathAt[i - 1] : place(paths[i]);
    for (std::uint32_t i = 0; i < resourceCount; ++i) {
        const std::size_t inPath = paths[rows[i].entry].find(rowPaths[i]);
        rows[i].textAt = inPath != std::string_view::npos ? pathAt[rows[i].entry] + static_cast<std::uint32_t>(inPath)
                                                          : place(rowPaths[i]);
    }
    // Offsets into the block are 32-bit (a writer's pool is, and the block holds less).
    if (blockSize > std::numeric_limits<std::uint32_t>::max()) return IoResult::Fail("the tables' texts are too large");
    result->m_Text = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(blockSize));
    char* out = result->m_Text.get();
    for (std::string_view piece : pieces) out = std::copy(piece.begin(), piece.end(), out);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        BundleEntry& entry = result->m_Entries[i];
        entry.m_Path = result->m_Text.get() + pathAt[i];
        entry.m_PathLength = static_cast<std::uint16_t>(paths[i].size());
        entry.m_KindBack = pathAt[i] - kindAt[i];
        entry.m_KindLength = static_cast<std::uint8_t>(kinds[i].size());
    }

    const auto& entries = result->m_Entries;
    result->m_ByPath = SortedRows(entryCount, [&](std::uint32_t i) { return entries[i].path(); });
    result->m_ByName = SortedRows(entryCount, [&](std::uint32_t i) { return NameOf(entries[i].path()); });
    result->m_ByResource = SortedRows(resourceCount, [&](std::uint32_t i) { return rowPaths[i]; });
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

std::string BundleFile::AssetName(std::string_view path) { return std::string(NameOf(path)); }

std::string BundleFile::StripExtension(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = path.find('.', nameStart);
    if (dot != std::string_view::npos && dot > nameStart) return std::string(path.substr(0, dot));
    return std::string(path);
}

BundleFile::Run BundleFile::PathRun(std::string_view assetPath) const {
    const auto count = static_cast<std::uint32_t>(m_Entries.size());
    auto [first, last] = FindRun(m_ByPath, count, assetPath, [&](std::uint32_t i) { return m_Entries[i].path(); });
    return {&m_ByPath, first, last, false};
}
BundleFile::Run BundleFile::NameRun(std::string_view name) const {
    const auto count = static_cast<std::uint32_t>(m_Entries.size());
    auto [first, last] = FindRun(m_ByName, count, name, [&](std::uint32_t i) { return NameOf(m_Entries[i].path()); });
    return {&m_ByName, first, last, false};
}
BundleFile::Run BundleFile::ResourceRun(std::string_view resourcePath) const {
    const auto count = static_cast<std::uint32_t>(m_ResourceRows.size());
    auto [first, last] = FindRun(m_ByResource, count, resourcePath, [&](std::uint32_t i) {
        return std::string_view(m_Text.get() + m_ResourceRows[i].textAt, m_ResourceRows[i].length);
    });
    return {&m_ByResource, first, last, true};
}

const BundleEntry& BundleFile::At(const Run& run, std::uint32_t position) const {
    const std::uint32_t row = run.order->empty() ? position : (*run.order)[position];
    return m_Entries[run.resourceRows ? m_ResourceRows[row].entry : row];
}

const BundleEntry* BundleFile::Pick(const Run& run, std::string_view kind) const {
    if (run.first == run.last) return nullptr;
    if (kind.empty()) {
        for (std::uint32_t p = run.first; p != run.last; ++p)
            if (At(run, p).flags & BundleEntry::kMainAsset) return &At(run, p);
        return &At(run, run.first);
    }
    for (std::uint32_t p = run.first; p != run.last; ++p)
        if (At(run, p).kind() == kind) return &At(run, p);
    return nullptr;
}

std::vector<const BundleEntry*> BundleFile::All(const Run& run) const {
    std::vector<const BundleEntry*> out;
    for (std::uint32_t p = run.first; p != run.last; ++p) out.push_back(&At(run, p));
    return out;
}

const BundleEntry* BundleFile::Find(std::string_view assetPath, std::string_view kind) const {
    return Pick(PathRun(assetPath), kind);
}
std::vector<const BundleEntry*> BundleFile::FindAll(std::string_view assetPath) const {
    return All(PathRun(assetPath));
}
const BundleEntry* BundleFile::FindByName(std::string_view name, std::string_view kind) const {
    return Pick(NameRun(name), kind);
}
std::vector<const BundleEntry*> BundleFile::FindAllByName(std::string_view name) const { return All(NameRun(name)); }
const BundleEntry* BundleFile::FindResource(std::string_view resourcePath, std::string_view kind) const {
    return Pick(ResourceRun(resourcePath), kind);
}
std::vector<const BundleEntry*> BundleFile::FindResources(std::string_view resourcePath) const {
    return All(ResourceRun(resourcePath));
}

IoResult BundleFile::ReadEntry(const BundleEntry& entry, std::string& bytes) const {
    return ReadEntryInto(entry, bytes);
}

IoResult BundleFile::ReadEntry(const BundleEntry& entry, std::vector<std::uint8_t>& bytes) const {
    return ReadEntryInto(entry, bytes);
}

template <class Bytes>
IoResult BundleFile::ReadEntryInto(const BundleEntry& entry, Bytes& bytes) const {
    bytes.clear();
    // A copy of an entry is fine; an entry of another bundle is not.
    const BundleEntry* own = entry.index < m_Entries.size() ? &m_Entries[entry.index] : nullptr;
    if (!own || own->offset != entry.offset || own->size != entry.size || own->crc != entry.crc ||
        own->path() != entry.path())
        return IoResult::Fail("Bundle " + m_Source + ": the entry does not belong to this bundle");
    Bytes data;
    if (IoResult r = m_Data->ReadAt(own->offset, own->size, data); !r)
        return IoResult::Fail("Bundle " + m_Source + ": could not read " + std::string(entry.path()) + " (" +
                              std::string(entry.kind()) + "): " + r.error());
    if (Crc32::Compute(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())) != own->crc)
        return IoResult::Fail("Bundle " + m_Source + ": " + std::string(entry.path()) + " (" +
                              std::string(entry.kind()) + ") is corrupt (checksum mismatch)");
    bytes = std::move(data);
    return IoResult::Ok();
}

} // namespace engine
