// BundleFile and BundleWriter: what is written is found again (by path, by name, by resource
// path, any case), the writer is deterministic, and every kind of damage is refused with a
// text: any flipped byte, any cut, and structurally bad tables even behind valid checksums.
#include "engine/io/BundleFile.h"

#include "engine/io/BundleWriter.h"
#include "engine/io/Crc32.h"
#include "engine/io/internal/BundleFormat.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using engine::BundleEntry;
using engine::BundleFile;
using engine::BundleWriter;
using namespace engine::bundle_format;

namespace {

// The hex escape stops at P because P is not a hex digit, so the first byte is 0x89. A letter from
// A to F in that place would be read as part of the escape.
const std::string kPng = "\x89PNG fake texture bytes";

// Five entries under four paths, since x.png carries both a texture and a sprite, and four
// resource rows. Tests count on these numbers, so a new entry here changes their expected sizes.
// Each AddResource comes after the Add of its target, because the writer refuses a row whose entry
// it does not yet have. The checks are EXPECT and not ASSERT because a fatal assertion can't be
// used in a function that returns a value.
BundleWriter SampleWriter() {
    BundleWriter w;
    EXPECT_TRUE(w.Add("Assets/Games/Foo/_Resources_/x.png", "texture", kPng, BundleEntry::kMainAsset).ok());
    // Added without kMainAsset, so a lookup of this path that names no kind yields the texture and
    // not the sprite.
    EXPECT_TRUE(w.Add("Assets/Games/Foo/_Resources_/x.png", "sprite", "{\"pixelsPerUnit\":100}").ok());
    EXPECT_TRUE(w.Add("Assets/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset", "object",
                      "{\"$type\":\"VumoAudio.AudioManagerSettings\"}", BundleEntry::kMainAsset)
                    .ok());
    EXPECT_TRUE(
        w.Add("Generated/ResourceMap", "object", "{\"m_Values\":[]}", BundleEntry::kMainAsset | BundleEntry::kGenerated)
            .ok());
    // Zero bytes of data: the entry must still be listed, found and read successfully, with an
    // empty result.
    EXPECT_TRUE(w.Add("Assets/Empty.txt", "text", "", BundleEntry::kMainAsset).ok());
    EXPECT_TRUE(w.AddResource("x", "Assets/Games/Foo/_Resources_/x.png", "texture").ok());
    EXPECT_TRUE(w.AddResource("x", "Assets/Games/Foo/_Resources_/x.png", "sprite").ok());
    EXPECT_TRUE(w.AddResource("VumoAudio/AudioManagerSettings",
                              "Assets/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset", "object")
                    .ok());
    EXPECT_TRUE(w.AddResource("ResourceMap", "Generated/ResourceMap", "object").ok());
    return w;
}

// Builds the bundle anew on each call. Tests may compare two results byte for byte because the
// writer's output depends on the entries alone.
std::string SampleBytes() {
    std::string bytes;
    EXPECT_TRUE(SampleWriter().Build(bytes).ok());
    return bytes;
}

// A null entry is recorded as a failure and gives an empty string instead of being dereferenced. A
// missing entry therefore can't pass for an empty one where the expected text is "".
std::string Read(const BundleFile& file, const BundleEntry* entry) {
    std::string bytes;
    EXPECT_NE(entry, nullptr);
    if (!entry) return {};
    EXPECT_TRUE(file.ReadEntry(*entry, bytes).ok());
    return bytes;
}

// Recomputes both checksums, so that only the structural checks stand between a patched
// file and a successful open.
void Reseal(std::string& bytes) {
    // The checksum of everything behind the header goes in first: its field at 48 lies within the
    // 60 bytes that the header checksum covers, so the opposite order would leave the header
    // checksum out of date.
    PutU32(bytes, 48, engine::Crc32::Compute(std::string_view(bytes).substr(BundleFile::kHeaderSize)));
    // Covers bytes 0 to 59 and stops just before its own field at 60.
    PutU32(bytes, 60, engine::Crc32::Compute(std::string_view(bytes).substr(0, 60)));
}

} // namespace

TEST(BundleFile, FindsWhatWasWrittenByPathNameAndResourcePathInAnyCase) {
    std::unique_ptr<BundleFile> file;
    // Fatal on failure, because the lines below dereference the file.
    ASSERT_TRUE(BundleFile::OpenMemory(SampleBytes(), file).ok());
    // Entries are counted per path and kind, so x.png counts twice.
    EXPECT_EQ(file->entries().size(), 5u);
    EXPECT_TRUE(file->hasResourceIndex());

    EXPECT_EQ(Read(*file, file->Find("assets/games/FOO/_resources_/X.PNG", "texture")), kPng);
    EXPECT_EQ(file->Find("Assets/Games/Foo/_Resources_/x.png")->kind(), "texture") << "no kind: the main object";
    EXPECT_EQ(file->Find("Assets/Games/Foo/_Resources_/x.png", "sprite")->kind(), "sprite");
    // A kind the path does not have gives null; there is no fallback to the main object.
    EXPECT_EQ(file->Find("Assets/Games/Foo/_Resources_/x.png", "audio"), nullptr);
    EXPECT_EQ(file->FindAll("Assets/Games/Foo/_Resources_/x.png").size(), 2u);
    // A path lookup needs the extension, unlike the lookups by name and by resource path below.
    EXPECT_EQ(file->Find("Assets/Games/Foo/_Resources_/x"), nullptr);

    // The name is the file name without folder and extension: Assets/Games/Foo/_Resources_/x.png
    // is found as X.
    EXPECT_EQ(Read(*file, file->FindByName("X", "texture")), kPng);
    EXPECT_EQ(file->FindByName("audiomanagersettings")->kind(), "object");
    EXPECT_EQ(file->FindAllByName("x").size(), 2u);

    EXPECT_EQ(Read(*file, file->FindResource("vumoaudio/audiomanagersettings")),
              "{\"$type\":\"VumoAudio.AudioManagerSettings\"}");
    // One resource path may have several rows when their kinds differ, here texture and sprite.
    EXPECT_EQ(file->FindResources("x").size(), 2u);
    // Both flag bits come back together, so the writer stores the whole flag word and not just the
    // main mark.
    EXPECT_EQ(file->FindResource("ResourceMap")->flags, BundleEntry::kMainAsset | BundleEntry::kGenerated);
    EXPECT_EQ(file->FindResource("missing"), nullptr);
    EXPECT_EQ(Read(*file, file->Find("Assets/Empty.txt")), "");
}

TEST(BundleFile, OpensFromAFileAsFromMemory) {
    engine::testing::TempDir dir;
    ASSERT_TRUE(SampleWriter().WriteTo(dir / "Resources.bundle").ok());
    std::unique_ptr<BundleFile> file;
    ASSERT_TRUE(BundleFile::Open(dir / "Resources.bundle", file).ok());
    EXPECT_EQ(file->source(), (dir / "Resources.bundle").string());
    EXPECT_EQ(Read(*file, file->FindResource("x", "texture")), kPng);

    // The pointer still holds the bundle opened above. A failed open must clear it, so that a
    // caller can't go on using the earlier file by mistake; the null check below proves that.
    engine::IoResult missing = BundleFile::Open(dir / "nope.bundle", file);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nope.bundle"), std::string::npos);
    EXPECT_EQ(file, nullptr);
}

// Adds what SampleWriter adds, in reverse, with the same data and flags. The rows still follow the
// entries, as the writer demands.
TEST(BundleWriter, SameEntriesInAnyOrderGiveTheSameBytes) {
    BundleWriter reversed;
    ASSERT_TRUE(reversed
                    .Add("Generated/ResourceMap", "object", "{\"m_Values\":[]}",
                         BundleEntry::kMainAsset | BundleEntry::kGenerated)
                    .ok());
    ASSERT_TRUE(reversed.Add("Assets/Empty.txt", "text", "", BundleEntry::kMainAsset).ok());
    ASSERT_TRUE(reversed
                    .Add("Assets/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset", "object",
                         "{\"$type\":\"VumoAudio.AudioManagerSettings\"}", BundleEntry::kMainAsset)
                    .ok());
    // The sprite precedes the texture here, while SampleWriter adds the texture first. Equal bytes
    // therefore also need a fixed order between two kinds of one path, not just between paths.
    ASSERT_TRUE(reversed.Add("Assets/Games/Foo/_Resources_/x.png", "sprite", "{\"pixelsPerUnit\":100}").ok());
    ASSERT_TRUE(reversed.Add("Assets/Games/Foo/_Resources_/x.png", "texture", kPng, BundleEntry::kMainAsset).ok());
    ASSERT_TRUE(reversed.AddResource("ResourceMap", "Generated/ResourceMap", "object").ok());
    ASSERT_TRUE(reversed
                    .AddResource("VumoAudio/AudioManagerSettings",
                                 "Assets/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset", "object")
                    .ok());
    // The same for the two rows of x: their order in the table must not follow the order of the
    // calls.
    ASSERT_TRUE(reversed.AddResource("x", "Assets/Games/Foo/_Resources_/x.png", "sprite").ok());
    ASSERT_TRUE(reversed.AddResource("x", "Assets/Games/Foo/_Resources_/x.png", "texture").ok());
    std::string bytes;
    ASSERT_TRUE(reversed.Build(bytes).ok());
    EXPECT_EQ(bytes, SampleBytes());
}

TEST(BundleWriter, RefusesDuplicatesBadKindsAndDanglingResources) {
    BundleWriter w;
    ASSERT_TRUE(w.Add("Assets/a.png", "texture", "1").ok());
    EXPECT_FALSE(w.Add("assets/A.PNG", "texture", "2").ok()) << "paths are compared without case";
    // An entry is identified by path and kind together, so the same path with another kind is no
    // duplicate.
    EXPECT_TRUE(w.Add("Assets/a.png", "sprite", "3").ok());
    // Refused are an empty kind, one with a capital letter, one with a space and one that is too
    // long. The path is new, so the kind alone can be the reason.
    for (const char* kind : {"", "Texture", "has space", "averyveryveryveryveryverylongkindname"})
        EXPECT_FALSE(w.Add("Assets/b.png", kind, "x").ok()) << kind;
    EXPECT_FALSE(w.Add("", "text", "x").ok());
    // A row may only point at an entry that was already added.
    EXPECT_FALSE(w.AddResource("a", "Assets/missing.png", "texture").ok());
    ASSERT_TRUE(w.AddResource("a", "Assets/a.png", "texture").ok());
    // Resource paths are compared without case too, so A repeats a for the same kind. The error
    // has to name the asset, which lets whoever builds the bundle find the clash.
    engine::IoResult twice = w.AddResource("A", "Assets/a.png", "texture");
    EXPECT_FALSE(twice.ok());
    EXPECT_NE(twice.error().find("Assets/a.png"), std::string::npos);
}

// With no entries and no rows the writer still produces a bundle that opens. The resource index
// flag then stays off, and a lookup returns null instead of failing.
TEST(BundleFile, AnEmptyBundleOpens) {
    std::string bytes;
    ASSERT_TRUE(BundleWriter().Build(bytes).ok());
    std::unique_ptr<BundleFile> file;
    ASSERT_TRUE(BundleFile::OpenMemory(bytes, file).ok());
    EXPECT_TRUE(file->entries().empty());
    EXPECT_FALSE(file->hasResourceIndex());
    EXPECT_EQ(file->Find("anything"), nullptr);
}

// Covers the header, both checksum fields, the tables, any padding and the entry data. Flipping a
// byte of a stored checksum makes it disagree with the bytes it covers, just as flipping a covered
// byte does.
TEST(BundleFile, RefusesEveryFlippedByte) {
    const std::string good = SampleBytes();
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string bad = good;
        // XOR with 0x10 changes exactly one bit whatever the byte holds, so no turn leaves the
        // file as it was. CRC-32 detects every single-bit change.
        bad[at] = static_cast<char>(bad[at] ^ 0x10);
        std::unique_ptr<BundleFile> file;
        engine::IoResult result = BundleFile::OpenMemory(bad, file);
        EXPECT_FALSE(result.ok()) << "flipped byte " << at << " was accepted";
        EXPECT_EQ(file, nullptr);
    }
}

TEST(BundleFile, RefusesEveryCutAndAnyExtraBytes) {
    const std::string good = SampleBytes();
    // Starts at length 0, the empty input, and ends one byte short of the whole.
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::unique_ptr<BundleFile> file;
        engine::IoResult result = BundleFile::OpenMemory(good.substr(0, length), file);
        EXPECT_FALSE(result.ok()) << "cut at " << length << " was accepted";
    }
    std::unique_ptr<BundleFile> file;
    // Adds one zero byte at the end. Even a zero that could pass for padding is refused, so the
    // length must match exactly.
    engine::IoResult longer = BundleFile::OpenMemory(good + '\0', file);
    EXPECT_FALSE(longer.ok());
    engine::IoResult cut = BundleFile::OpenMemory(good.substr(0, good.size() - 1), file);
    EXPECT_NE(cut.error().find("truncated"), std::string::npos) << cut.error();
}

// Each case alters one part of the header or tables and then renews the checksums, so the refusal
// has to come from the check of that part. A new structural check in the reader deserves a case
// here.
TEST(BundleFile, RefusesBadTablesEvenBehindValidChecksums) {
    const std::string good = SampleBytes();
    // Offset 40 of the header holds where the entry data begins, counted from the start of the
    // file.
    const std::uint64_t dataOffset = ReadU64(good.data() + 40);
    const std::size_t firstEntry = BundleFile::kHeaderSize;
    // The rows follow the entry table directly: header size plus entry count, read at 24, times
    // entry size. With the sample that is five entries past the header.
    const std::size_t firstResource = BundleFile::kHeaderSize + ReadU32(good.data() + 24) * BundleFile::kEntrySize;
    struct Case {
        const char* what;
        std::function<void(std::string&)> patch;
    };
    // Header fields used: version at 8, header size at 12, counts of entries at 24 and rows at 28,
    // pool size at 32, flags at 36. The huge sizes also try the arithmetic: 0xfffffff0 plus 16 is
    // exactly 2^32, which a 32-bit sum would turn into 0. Clearing the flags leaves four rows
    // without an index. The duplicate entry copies only the first 16 bytes, which are place and
    // length of path and kind, so entry 1 repeats the identity of entry 0 but keeps its own data.
    // Row target 99 lies beyond the five entries.
    const Case cases[] = {
        {"version 2", [](std::string& b) { PutU32(b, 8, 2); }},
        {"header size", [](std::string& b) { PutU32(b, 12, 128); }},
        {"huge entry count", [](std::string& b) { PutU32(b, 24, 0xffffffffu); }},
        {"huge resource count", [](std::string& b) { PutU32(b, 28, 0x40000000u); }},
        {"huge string pool", [](std::string& b) { PutU32(b, 32, 0xfffffff0u); }},
        {"unknown header flag", [](std::string& b) { PutU32(b, 36, 3); }},
        {"rows without index flag", [](std::string& b) { PutU32(b, 36, 0); }},
        {"data offset inside tables", [=](std::string& b) { PutU64(b, 40, dataOffset - 16); }},
        {"reserved field", [](std::string& b) { PutU32(b, 52, 1); }},
        {"path outside pool", [=](std::string& b) { PutU32(b, firstEntry + 0, 0x7fffffffu); }},
        {"long path length", [=](std::string& b) { PutU32(b, firstEntry + 4, 0x7fffffffu); }},
        {"empty kind", [=](std::string& b) { PutU32(b, firstEntry + 12, 0); }},
        {"entry before data area", [=](std::string& b) { PutU64(b, firstEntry + 16, 0); }},
        {"entry past the end", [=](std::string& b) { PutU64(b, firstEntry + 24, 0xffffffffffffull); }},
        {"unknown entry flag", [=](std::string& b) { PutU32(b, firstEntry + 36, 0x80); }},
        {"duplicate entry",
         [=](std::string& b) { b.replace(firstEntry + BundleFile::kEntrySize, 16, b.substr(firstEntry, 16)); }},
        {"resource row to missing entry", [=](std::string& b) { PutU32(b, firstResource + 8, 99); }},
        {"duplicate resource row",
         [=](std::string& b) {
             // Copies the whole of row 0 over row 1, so path, length and target all repeat.
             b.replace(firstResource + BundleFile::kResourceRowSize, BundleFile::kResourceRowSize,
                       b.substr(firstResource, BundleFile::kResourceRowSize));
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the changes don't add up.
        std::string bad = good;
        c.patch(bad);
        // Must follow the patch. Otherwise the checksum would refuse the file first and the table
        // check would not be put to the test.
        Reseal(bad);
        std::unique_ptr<BundleFile> file;
        engine::IoResult result = BundleFile::OpenMemory(bad, file);
        EXPECT_FALSE(result.ok()) << c.what << " was accepted";
        EXPECT_FALSE(result.error().empty());
    }
}

TEST(BundleFile, ReadingAnEntryWhoseBytesChangedIsRefused) {
    std::string bytes = SampleBytes();
    std::unique_ptr<BundleFile> file;
    ASSERT_TRUE(BundleFile::OpenMemory(bytes, file).ok());
    // Points into the bundle opened just above. The second open below replaces that bundle, so
    // this pointer must not be used after it, and the entry is looked up again.
    const BundleEntry* texture = file->Find("Assets/Games/Foo/_Resources_/x.png", "texture");
    ASSERT_NE(texture, nullptr);
    // The offset counts from the start of the bundle, not from the data area, so it indexes the
    // bytes directly.
    bytes[texture->offset] ^= 1;
    Reseal(bytes);
    // Opening succeeds because the renewed checksum matches the changed body. Only the entry's own
    // stored CRC still disagrees, and that is compared when the entry is read.
    ASSERT_TRUE(BundleFile::OpenMemory(bytes, file).ok());
    // Filled beforehand to show that a failed read empties the output, leaving neither old content
    // nor the bytes that did not match.
    std::string read = "stale";
    engine::IoResult result = file->ReadEntry(*file->Find("Assets/Games/Foo/_Resources_/x.png", "texture"), read);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error().find("x.png"), std::string::npos) << result.error();
    EXPECT_TRUE(read.empty());
    // Read as bytes for an importer, the same way; the untouched entries read as they were.
    std::vector<std::uint8_t> data{1, 2, 3};
    result = file->ReadEntry(*file->Find("Assets/Games/Foo/_Resources_/x.png", "texture"), data);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error().find("x.png"), std::string::npos) << result.error();
    EXPECT_TRUE(data.empty());
    // Looked up in the reopened bundle. Its bytes were not touched, so the change to the texture
    // must not affect it.
    const BundleEntry* settings = file->FindResource("VumoAudio/AudioManagerSettings");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(file->ReadEntry(*settings, data).ok());
    EXPECT_EQ(std::string(data.begin(), data.end()), Read(*file, settings));
    const BundleEntry* empty = file->Find("Assets/Empty.txt");
    ASSERT_NE(empty, nullptr);
    // The vector still holds the settings from the read above, so finding it empty proves that a
    // read of zero bytes replaces the old content.
    ASSERT_TRUE(file->ReadEntry(*empty, data).ok());
    EXPECT_TRUE(data.empty());
}

TEST(BundleFile, NamesAssetsByFileNameWithoutExtension) {
    const std::pair<const char*, const char*> names[] = {{"Assets/Games/Foo/_Resources_/x.png", "x"},
                                                         {"Assets/A/Victims.asset", "Victims"},
                                                         {"Assets/A/archive.tar.gz", "archive"},
                                                         {"Assets/A/Fade.prefab.json", "Fade"},
                                                         {"Assets/A/.hidden", ".hidden"},
                                                         {"plain", "plain"}};
    for (const auto& [path, name] : names) EXPECT_EQ(BundleFile::AssetName(path), name) << path;
    // StripExtension follows the same first-dot rule but keeps the folders.
    EXPECT_EQ(BundleFile::StripExtension("VumoAudio/AudioManagerSettings.asset"), "VumoAudio/AudioManagerSettings");
    // The dot belongs to a folder, so nothing is cut.
    EXPECT_EQ(BundleFile::StripExtension("a.b/c"), "a.b/c");
    EXPECT_EQ(BundleFile::StripExtension("VumoAudio/DefaultSettings.asset.json"), "VumoAudio/DefaultSettings");
}

TEST(BundleFile, ReadsACopiedEntryButNotAnotherBundlesEntry) {
    std::unique_ptr<BundleFile> file, other;
    ASSERT_TRUE(BundleFile::OpenMemory(SampleBytes(), file).ok());
    BundleWriter small;
    ASSERT_TRUE(small.Add("Assets/other.txt", "text", "other").ok());
    std::string bytes;
    ASSERT_TRUE(small.Build(bytes).ok());
    ASSERT_TRUE(BundleFile::OpenMemory(bytes, other).ok());

    // A copy has another address than the entry in the table, so ReadEntry can't recognise its
    // entries by pointer.
    BundleEntry copy = *file->Find("Assets/Games/Foo/_Resources_/x.png");
    EXPECT_EQ(Read(*file, &copy), kPng);
    std::string read;
    // Index 0 exists in both bundles, so a check that the index is in range would let this entry
    // through. ReadEntry must compare more than that.
    EXPECT_FALSE(file->ReadEntry(other->entries()[0], read).ok());
}

// Opening without the data scan refuses what Open refuses in the header and tables, and leaves
// damage inside an entry's bytes to that entry's read.
TEST(BundleFile, OpeningTablesOnlyChecksTablesAndLeavesEntriesToTheirReads) {
    const std::string good = SampleBytes();
    const std::uint64_t dataOffset = ReadU64(good.data() + 40);
    std::unique_ptr<BundleFile> sample;
    ASSERT_TRUE(BundleFile::OpenMemory(good, sample).ok());
    // Taken from an intact bundle that stays open for the whole test. Its offset, index and CRC
    // tell the cases below which bytes to alter.
    const BundleEntry texture = *sample->Find("Assets/Games/Foo/_Resources_/x.png", "texture");
    // The entry's stored CRC lies 32 bytes into its table entry, and index is its position in that
    // table.
    const std::size_t textureCrcField = BundleFile::kHeaderSize + texture.index * BundleFile::kEntrySize + 32;

    engine::testing::TempDir dir;
    // OpenTablesOnly is given a path, so each variant goes to disk first. The same file name
    // serves each time, and mode wb empties it, so a shorter variant keeps no tail of the one
    // before.
    auto open = [&](const std::string& bytes, std::unique_ptr<BundleFile>& file) {
        std::FILE* out = std::fopen((dir / "b.bundle").c_str(), "wb");
        EXPECT_NE(out, nullptr);
        if (!out) return engine::IoResult::Fail("no file");
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
        // Closing writes out what the stream still buffers; opening the bundle before that could
        // see a shorter file.
        std::fclose(out);
        return BundleFile::OpenTablesOnly(dir / "b.bundle", file);
    };

    // Any flipped byte of the header or the tables, any cut.
    for (std::size_t at = 0; at < dataOffset; ++at) {
        // The loop stops at the data offset, because a changed byte beyond it is allowed to pass
        // this kind of open.
        std::string bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x10);
        std::unique_ptr<BundleFile> file;
        EXPECT_FALSE(open(bad, file).ok()) << "flipped byte " << at << " was accepted";
        EXPECT_EQ(file, nullptr);
    }
    // 0 is an empty file, and 63 lacks the last byte of the header checksum at 60 to 63. The other
    // two keep the tables whole and cut entry data only: all of it, then one byte. The casts give
    // the list a single element type, as std::uint64_t and std::size_t need not be the same type.
    for (std::size_t length : {std::size_t(0), std::size_t(63), std::size_t(dataOffset), good.size() - 1}) {
        std::unique_ptr<BundleFile> file;
        EXPECT_FALSE(open(good.substr(0, length), file).ok()) << "cut at " << length << " was accepted";
    }

    struct Case {
        const char* what;
        std::function<void(std::string&)> patch;
        // Whether reading the texture succeeds after the open; the open itself must succeed in
        // each case.
        bool textureReads;
    };
    const Case cases[] = {
        {"untouched", [](std::string&) {}, true},
        // Not scanned at open: the damage shows when the entry is read, and only there.
        {"flipped texture byte", [&](std::string& b) { b[texture.offset] ^= 1; }, false},
        // The stored CRC no longer folds to the body's, so the file is read whole, and the body
        // matching, accepted as Open accepts it.
        {"texture CRC field wrong, body resealed",
         [&](std::string& b) {
             // Alters the stored CRC while the texture's bytes stay right. The read still fails,
             // since it compares the bytes with this field.
             PutU32(b, textureCrcField, texture.crc ^ 1);
             Reseal(b);
         },
         false},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.patch(bytes);
        std::unique_ptr<BundleFile> file;
        engine::IoResult opened = open(bytes, file);
        ASSERT_TRUE(opened.ok()) << c.what << ": " << opened.error();
        std::string read;
        // Only success is compared, because the content matters just in the untouched case and
        // other tests cover it.
        EXPECT_EQ(file->ReadEntry(*file->Find("Assets/Games/Foo/_Resources_/x.png", "texture"), read).ok(),
                  c.textureReads)
            << c.what;
        // The settings must read in each case: a mismatch in one entry does not block the others.
        EXPECT_EQ(Read(*file, file->FindResource("VumoAudio/AudioManagerSettings")),
                  "{\"$type\":\"VumoAudio.AudioManagerSettings\"}")
            << c.what;
    }
}

namespace {

// The bytes with the entry table in the given order (position i holds entry order[i]) and the
// resource rows reversed, each row naming its entry's new position; resealed.
std::string Reordered(const std::string& bytes, const std::vector<std::uint32_t>& order) {
    // Table entries and rows are read from the untouched input and written to this copy. Moving
    // them within one string would overwrite entries that are still needed. The order must hold
    // each position from 0 to the entry count minus 1 exactly once.
    std::string out = bytes;
    const std::uint32_t entries = ReadU32(bytes.data() + 24), rows = ReadU32(bytes.data() + 28);
    // The inverse of the order, from old position to new. For example, the order 1, 2, 0 gives 2,
    // 0, 1: old entry 0 now stands at position 2.
    std::vector<std::uint32_t> newPosition(entries);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Only the table entry moves. Its path, kind and data are stored as offsets, so they
        // remain valid wherever the entry stands.
        out.replace(BundleFile::kHeaderSize + i * BundleFile::kEntrySize, BundleFile::kEntrySize,
                    bytes.substr(BundleFile::kHeaderSize + order[i] * BundleFile::kEntrySize, BundleFile::kEntrySize));
        newPosition[order[i]] = i;
    }
    const std::size_t rowsAt = BundleFile::kHeaderSize + entries * BundleFile::kEntrySize;
    for (std::uint32_t i = 0; i < rows; ++i) {
        // Row i comes from the mirrored place: with four rows, row 0 takes row 3 and row 1 takes
        // row 2.
        const std::size_t from = rowsAt + (rows - 1 - i) * BundleFile::kResourceRowSize;
        out.replace(rowsAt + i * BundleFile::kResourceRowSize, BundleFile::kResourceRowSize,
                    bytes.substr(from, BundleFile::kResourceRowSize));
        // A row holds a position in the entry table at offset 8, so it has to follow its entry.
        // With the order 1, 0, 3, 2, a row that named entry 3 now names 2. Without this the rows
        // would point at the wrong assets and still pass the range check.
        PutU32(out, rowsAt + i * BundleFile::kResourceRowSize + 8, newPosition[ReadU32(bytes.data() + from + 8)]);
    }
    // Comes last, as the body checksum covers both tables.
    Reseal(out);
    return out;
}

// Changes ASCII letters only, independent of the locale, and keeps the length.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

// A short path and a long one carrying two kinds, resource paths inside their entry's path and
// outside it: each is found in any case, with the tables as the writer orders them and out of
// that order (the long path's entries apart, so that the lookups go through real indexes).
TEST(BundleFile, FindsShortAndLongPathsAndEveryResourcePathWhateverTheTablesOrder) {
    // 92 characters. The text also occurs in the long path, just before its extension, while
    // Ghost/Wave does not occur there in one piece.
    const std::string frames = "Frames/" + std::string(80, 'g') + "/Wave";
    const std::string longPath = "Assets/Games/Foo/_Resources_/Ghost/" + frames + ".mesh";
    BundleWriter w;
    ASSERT_TRUE(w.Add("a.txt", "text", "short", BundleEntry::kMainAsset).ok());
    ASSERT_TRUE(w.Add(longPath, "mesh", "long mesh", BundleEntry::kMainAsset).ok());
    // Not the main object, so the long path without a kind must yield the mesh, whichever of the
    // two entries comes first in the table.
    ASSERT_TRUE(w.Add(longPath, "texture", "long texture").ok());
    ASSERT_TRUE(w.Add("Assets/Sounds/click.ogg", "audio", "click", BundleEntry::kMainAsset).ok());
    ASSERT_TRUE(w.AddResource("a", "a.txt", "text").ok());
    ASSERT_TRUE(w.AddResource(frames, longPath, "texture").ok());
    ASSERT_TRUE(w.AddResource("Ghost/Wave", longPath, "mesh").ok()); // not part of its entry's path
    ASSERT_TRUE(w.AddResource("UI/Click", "Assets/Sounds/click.ogg", "audio").ok());
    std::string written;
    ASSERT_TRUE(w.Build(written).ok());

    enum class By { Path, Name, Resource };
    struct Lookup {
        By by;
        std::string key;
        const char* kind;
        const char* bytes;
    };
    // An empty kind means that none is asked for. Looking up the frames path that way gives the
    // texture, although the mesh is the main object of the asset, because the only row under that
    // resource path names the texture.
    const Lookup lookups[] = {
        {By::Path, "A.TXT", "", "short"},
        {By::Path, Upper(longPath), "", "long mesh"},
        {By::Path, longPath, "texture", "long texture"},
        {By::Path, "assets/sounds/CLICK.ogg", "audio", "click"},
        {By::Name, "A", "", "short"},
        {By::Name, "wave", "texture", "long texture"},
        {By::Name, "Click", "", "click"},
        {By::Resource, "a", "", "short"},
        {By::Resource, Upper(frames), "", "long texture"},
        {By::Resource, "ghost/wave", "", "long mesh"},
        {By::Resource, "ui/click", "audio", "click"},
    };
    struct Layout {
        const char* what;
        std::string bytes;
        // Spelled as they were added: lookups ignore case, but the table keeps it.
        std::vector<std::string> rowPaths; // resourceRows() in table order
    };
    // As written, a precedes Frames, which holds only when case is ignored, since a capital F has
    // the smaller byte value. The second layout swaps entries 0 with 1 and 2 with 3 and reverses
    // the rows. It is valid although the writer would not produce it, so a reader must not take
    // sorted tables for granted.
    const Layout layouts[] = {
        {"as written", written, {"a", frames, "Ghost/Wave", "UI/Click"}},
        {"out of order", Reordered(written, {1, 0, 3, 2}), {"UI/Click", "Ghost/Wave", frames, "a"}},
    };
    for (const Layout& layout : layouts) {
        std::unique_ptr<BundleFile> file;
        ASSERT_TRUE(BundleFile::OpenMemory(layout.bytes, file).ok()) << layout.what;
        for (const Lookup& l : lookups) {
            // The three kinds of lookup share one table of expectations, so each runs against both
            // layouts.
            const BundleEntry* entry = l.by == By::Path   ? file->Find(l.key, l.kind)
                                       : l.by == By::Name ? file->FindByName(l.key, l.kind)
                                                          : file->FindResource(l.key, l.kind);
            EXPECT_EQ(Read(*file, entry), l.bytes) << layout.what << ": " << l.key << " (" << l.kind << ")";
        }
        EXPECT_EQ(file->FindAll(longPath).size(), 2u) << layout.what;
        EXPECT_EQ(file->FindAllByName("WAVE").size(), 2u) << layout.what;
        // This resource path has a row for the mesh only. The texture of the same asset must not
        // be offered under it.
        EXPECT_EQ(file->FindResource("ghost/wave", "texture"), nullptr) << layout.what;
        // The start of a stored path is no match; the whole path has to agree.
        EXPECT_EQ(file->Find("a.tx"), nullptr) << layout.what;

        std::vector<std::string> rowPaths;
        for (const auto& [path, entryIndex] : file->resourceRows()) {
            rowPaths.emplace_back(path);
            // Fatal, because the next line indexes the entries with this number.
            ASSERT_LT(entryIndex, file->entries().size()) << layout.what;
            // Compares addresses, not content: the lookup must return the very element of
            // entries() that the row names, not a copy or its neighbour of another kind.
            EXPECT_EQ(file->FindResource(path, file->entries()[entryIndex].kind()), &file->entries()[entryIndex])
                << layout.what << ": " << path;
        }
        EXPECT_EQ(rowPaths, layout.rowPaths) << layout.what;
        // The reverse check, over the entries: each one is reached by its own path in capitals and
        // its kind, again as the same element.
        for (const BundleEntry& e : file->entries())
            EXPECT_EQ(file->Find(Upper(std::string(e.path())), e.kind()), &e) << layout.what << ": " << e.path();
    }
}
