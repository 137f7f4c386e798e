// Fuzz target: the bundle container (engine/io/BundleFile) and the importers behind it.
//
// The input is a bundle file. Its checksums are set right before it is opened (the header's, the
// body's and every entry's), so mutations reach the tables and the entries instead of stopping at
// a checksum mismatch. Properties checked:
// - the file and the memory readers agree on whether the bytes are a bundle and on its table;
// - every entry is found again by its path and kind, its name and its resource rows;
// - every entry reads back whole, and every asset imports or fails with a reason, never a crash.
#include "FuzzSupport.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Crc32.h"

#include <algorithm>
#include <fstream>

namespace {

using engine::BundleEntry;
using engine::BundleFile;

std::uint32_t U32(const std::string& b, std::uint64_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint64_t U64(const std::string& b, std::uint64_t at) { return U32(b, at) | std::uint64_t(U32(b, at + 4)) << 32; }

void PutU32(std::string& b, std::uint64_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// Sets the checksums of bytes that look like a bundle of exactly their own length.
void Seal(std::string& b) {
    if (b.size() < BundleFile::kHeaderSize || b.compare(0, 8, BundleFile::kMagic, 8) != 0) return;
    if (U64(b, 16) != b.size()) return;
    const std::uint64_t entries = U32(b, 24);
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint64_t row = BundleFile::kHeaderSize + i * BundleFile::kEntrySize;
        if (row + BundleFile::kEntrySize > b.size()) break;
        const std::uint64_t offset = U64(b, row + 16), size = U64(b, row + 24);
        if (offset <= b.size() && size <= b.size() - offset)
            PutU32(b, row + 32, engine::Crc32::Compute(std::string_view(b).substr(offset, size)));
    }
    PutU32(b, 48, engine::Crc32::Compute(std::string_view(b).substr(BundleFile::kHeaderSize)));
    PutU32(b, 60, engine::Crc32::Compute(std::string_view(b).substr(0, 60)));
}

bool SameEntry(const BundleEntry& a, const BundleEntry& b) {
    return a.index == b.index && a.path() == b.path() && a.kind() == b.kind() && a.flags == b.flags &&
           a.offset == b.offset && a.size == b.size && a.crc == b.crc;
}

void CheckLookups(const BundleFile& file) {
    for (const BundleEntry& e : file.entries()) {
        if (file.Find(e.path(), e.kind()) != &e) pipkin::fuzz::Fail("an entry is not found by its path and kind");
        bool byName = false;
        for (const BundleEntry* n : file.FindAllByName(BundleFile::AssetName(e.path()))) byName |= n == &e;
        if (!byName) pipkin::fuzz::Fail("an entry is not found by its name");
        std::string bytes;
        if (file.ReadEntry(e, bytes) && bytes.size() != e.size) pipkin::fuzz::Fail("an entry read back short");
    }
    for (const auto& [path, index] : file.resourceRows()) {
        bool found = false;
        for (const BundleEntry* r : file.FindResources(path)) found |= r->index == index;
        if (!found) pipkin::fuzz::Fail("a resource row is not found by its path");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(pipkin::fuzz::Bytes(data, size));
    Seal(bytes);

    std::unique_ptr<BundleFile> inMemory;
    const bool memoryOk = static_cast<bool>(BundleFile::OpenMemory(bytes, inMemory));

    const std::filesystem::path path = pipkin::fuzz::Home() / "input.bundle";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::unique_ptr<BundleFile> onDisk;
    const bool fileOk = static_cast<bool>(BundleFile::Open(path, onDisk));
    if (memoryOk != fileOk) pipkin::fuzz::Fail("the file and memory readers disagree");
    if (!memoryOk) return 0;
    if (inMemory->entries().size() != onDisk->entries().size() ||
        !std::equal(inMemory->resourceRows().begin(), inMemory->resourceRows().end(), onDisk->resourceRows().begin(),
                    onDisk->resourceRows().end()) ||
        inMemory->hasResourceIndex() != onDisk->hasResourceIndex())
        pipkin::fuzz::Fail("the file and memory readers read different tables");
    for (std::size_t i = 0; i < inMemory->entries().size(); ++i)
        if (!SameEntry(inMemory->entries()[i], onDisk->entries()[i]))
            pipkin::fuzz::Fail("the file and memory readers read different entries");
    CheckLookups(*inMemory);
    CheckLookups(*onDisk);

    // What the app does with a bundle: import every asset in it.
    std::string error;
    engine::Ref<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzz.bundle", &error);
    if (!bundle) pipkin::fuzz::Fail("a bundle that opens does not load: " + error);
    for (const std::string& name : bundle->GetAllAssetNames())
        bundle->LoadAsset(name, engine::Type::Of<engine::Object>());
    bundle->Unload(true);
    return 0;
}
