// BundleWriter: sorts entries and resource rows, pools the strings, lays the data out on 16-byte
// boundaries and fills in both CRCs last.
#include "engine/io/BundleWriter.h"

#include "engine/io/AsciiText.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Crc32.h"
#include "engine/io/internal/BundleFormat.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

namespace engine {

using namespace bundle_format;

// Add and AddResource check their input and collect it in memory, and Build lays out the complete
// file in one string, which WriteTo passes on to be written. Two maps from lower-case path and
// kind to a position refuse duplicates and let a resource row find its entry, so an entry has to
// be added before the rows that name it. Build is const and works on sorted pointers, so it can be
// repeated, with more entries added in between.
IoResult BundleWriter::Add(std::string_view assetPath, std::string_view kind, std::string bytes, std::uint32_t flags) {
    if (!IsValidPath(assetPath)) return IoResult::Fail("Bad asset path '" + std::string(assetPath) + "'");
    if (!IsValidKind(kind))
        return IoResult::Fail("Bad asset kind '" + std::string(kind) + "' for " + std::string(assetPath));
    if (flags & ~(BundleEntry::kMainAsset | BundleEntry::kGenerated))
        return IoResult::Fail("Unknown entry flags for " + std::string(assetPath));
    // Only the path is folded to lower case; the kind is compared exactly. The mapped value is the
    // position the push_back below will fill, so the two steps must stay paired and m_Entries must
    // keep its order.
    auto [it, added] = m_EntryIndex.emplace(std::make_pair(AsciiLower(assetPath), std::string(kind)), m_Entries.size());
    if (!added) {
        const Entry& e = m_Entries[it->second];
        return IoResult::Fail("Bundle already holds " + e.path + " (" + e.kind + "); cannot add " +
                              std::string(assetPath));
    }
    m_Entries.push_back({std::string(assetPath), std::string(kind), std::move(bytes), flags});
    return IoResult::Ok();
}

IoResult BundleWriter::AddResource(std::string_view resourcePath, std::string_view assetPath, std::string_view kind) {
    if (!IsValidPath(resourcePath)) return IoResult::Fail("Bad resource path '" + std::string(resourcePath) + "'");
    auto entry = m_EntryIndex.find(std::make_pair(AsciiLower(assetPath), std::string(kind)));
    if (entry == m_EntryIndex.end())
        return IoResult::Fail("Resource " + std::string(resourcePath) + " names " + std::string(assetPath) + " (" +
                              std::string(kind) + "), which is not in the bundle");
    // The kind is part of the key, so one resource path may have a "texture" row and a "sprite"
    // row, but not two of the same kind.
    auto [it, added] =
        m_ResourceIndex.emplace(std::make_pair(AsciiLower(resourcePath), std::string(kind)), m_Resources.size());
    if (!added)
        return IoResult::Fail("Resource " + std::string(resourcePath) + " (" + std::string(kind) +
                              ") is given by both " + m_Resources[it->second].assetPath + " and " +
                              std::string(assetPath));
    // Keeps the path as the entry spells it, not as this caller did.
    m_Resources.push_back({std::string(resourcePath), m_Entries[entry->second].path, std::string(kind)});
    m_HasResourceIndex = true;
    return IoResult::Ok();
}

IoResult BundleWriter::Build(std::string& out) const {
    out.clear();
    // With 40-byte records this admits 107374182 entries, so both the count and the table's byte
    // size fit in 32 bits.
    if (m_Entries.size() > std::numeric_limits<std::uint32_t>::max() / BundleFile::kEntrySize)
        return IoResult::Fail("Too many entries for one bundle");

    std::vector<const Entry*> entries;
    for (const Entry& e : m_Entries) entries.push_back(&e);
    // Add lets each lower-case path and kind occur once, so no two entries tie and the order they
    // were added in cannot show in the output.
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        return std::forward_as_tuple(AsciiLower(a->path), a->kind, a->path) <
               std::forward_as_tuple(AsciiLower(b->path), b->kind, b->path);
    });
    // m_EntryIndex holds positions in the order of adding, which the sort has changed; resource
    // rows need the position in the written table.
    std::map<std::pair<std::string, std::string>, std::uint32_t> indexOf;
    for (std::uint32_t i = 0; i < entries.size(); ++i) indexOf[{AsciiLower(entries[i]->path), entries[i]->kind}] = i;

    std::vector<const Resource*> resources;
    for (const Resource& r : m_Resources) resources.push_back(&r);
    std::sort(resources.begin(), resources.end(), [](const Resource* a, const Resource* b) {
        return std::forward_as_tuple(AsciiLower(a->resourcePath), a->kind, a->resourcePath) <
               std::forward_as_tuple(AsciiLower(b->resourcePath), b->kind, b->resourcePath);
    });

    // String pool: each distinct text once, in the order first used.
    std::string pool;
    std::map<std::string, std::uint32_t> pooled;
    // Only whole texts are shared. For "Assets/a.png" as "sprite" and "texture", the path goes to
    // 0, "sprite" to 12, the second entry reuses 0, and "texture" goes to 18.
    auto intern = [&](const std::string& s) -> std::uint32_t {
        auto [it, added] = pooled.emplace(s, static_cast<std::uint32_t>(pool.size()));
        if (added) pool += s;
        return it->second;
    };
    struct Texts {
        std::uint32_t path, kind;
    };
    std::vector<Texts> entryTexts;
    for (const Entry* e : entries) entryTexts.push_back({intern(e->path), intern(e->kind)});
    std::vector<std::uint32_t> resourceTexts;
    for (const Resource* r : resources) resourceTexts.push_back(intern(r->resourcePath));
    // The offsets were narrowed to 32 bits as the pool grew, so this check has to come before any
    // of them is written.
    if (pool.size() > std::numeric_limits<std::uint32_t>::max()) return IoResult::Fail("String pool too large");

    const std::uint64_t entriesAt = BundleFile::kHeaderSize;
    const std::uint64_t resourcesAt = entriesAt + entries.size() * BundleFile::kEntrySize;
    const std::uint64_t stringsAt = resourcesAt + resources.size() * BundleFile::kResourceRowSize;
    // One entry, no resources and a 16-byte pool: strings start at 64 + 40 = 104 and end at 120,
    // so the data starts at 128.
    const std::uint64_t dataOffset = AlignUp(stringsAt + pool.size(), 16);

    std::vector<std::uint64_t> offsets;
    std::uint64_t end = dataOffset;
    for (const Entry* e : entries) {
        // Aligning before each entry, not after it, leaves no padding behind the last one. From
        // 128, sizes 5 and 3 give offsets 128 and 144 and a file of 147 bytes. An empty entry has
        // the same offset as the one after it.
        end = AlignUp(end, 16);
        offsets.push_back(end);
        end += e->bytes.size();
    }

    // The zero fill supplies the padding and the reserved header fields, which nothing below
    // writes.
    std::string bytes(static_cast<std::size_t>(end), '\0');
    std::memcpy(bytes.data(), BundleFile::kMagic, sizeof BundleFile::kMagic);
    PutU32(bytes, 8, BundleFile::kVersion);
    PutU32(bytes, 12, BundleFile::kHeaderSize);
    PutU64(bytes, 16, end);
    PutU32(bytes, 24, static_cast<std::uint32_t>(entries.size()));
    PutU32(bytes, 28, static_cast<std::uint32_t>(resources.size()));
    PutU32(bytes, 32, static_cast<std::uint32_t>(pool.size()));
    // Rows set the flag by themselves, so SetHasResourceIndex(false) after AddResource cannot hide
    // them.
    PutU32(bytes, 36, m_HasResourceIndex || !resources.empty() ? BundleFile::kHasResourceIndex : 0);
    PutU64(bytes, 40, dataOffset);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(entriesAt + i * BundleFile::kEntrySize);
        const Entry& e = *entries[i];
        PutU32(bytes, at + 0, entryTexts[i].path);
        PutU32(bytes, at + 4, static_cast<std::uint32_t>(e.path.size()));
        PutU32(bytes, at + 8, entryTexts[i].kind);
        PutU32(bytes, at + 12, static_cast<std::uint32_t>(e.kind.size()));
        PutU64(bytes, at + 16, offsets[i]);
        PutU64(bytes, at + 24, e.bytes.size());
        PutU32(bytes, at + 32, Crc32::Compute(e.bytes));
        PutU32(bytes, at + 36, e.flags);
        std::memcpy(bytes.data() + offsets[i], e.bytes.data(), e.bytes.size());
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(resourcesAt + i * BundleFile::kResourceRowSize);
        PutU32(bytes, at + 0, resourceTexts[i]);
        PutU32(bytes, at + 4, static_cast<std::uint32_t>(resources[i]->resourcePath.size()));
        // The lookup finds its key because AddResource accepted the row only for an existing
        // entry, and entries are not removed.
        PutU32(bytes, at + 8, indexOf.at({AsciiLower(resources[i]->assetPath), resources[i]->kind}));
    }
    std::memcpy(bytes.data() + stringsAt, pool.data(), pool.size());

    // The order matters: the header CRC covers bytes 0 to 59, which include the body CRC at 48.
    // The body CRC starts at byte 64 and so needs the tables, pool and data in place, but no
    // header field.
    PutU32(bytes, 48, Crc32::Compute(std::string_view(bytes).substr(BundleFile::kHeaderSize)));
    PutU32(bytes, 60, Crc32::Compute(std::string_view(bytes).substr(0, 60)));
    // Handed over only when complete; after a failure the caller's string is left empty.
    out = std::move(bytes);
    return IoResult::Ok();
}

IoResult BundleWriter::WriteTo(const std::filesystem::path& path) const {
    std::string bytes;
    // A failed build returns here, before the target path is touched.
    if (IoResult r = Build(bytes); !r) return r;
    return AtomicFile::Write(path, bytes);
}

} // namespace engine
