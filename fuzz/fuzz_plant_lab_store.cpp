// Fuzz target: the plant lab's save file and its backup as the game loads them (the compressed
// store's fallback from the file to the backup, then the payload reader). The input is a 2-byte
// little-endian length n, then n bytes of the file and the rest as the backup (no backup when
// nothing is left; the whole input as the file when it is shorter than 2 bytes). Properties checked: loading never
// fails hard, a save that loads re-saves and loads again to the same payload, the load falls back to the defaults only
// when neither file reads, and an unreadable file is kept aside, never deleted.
#include "FuzzSupport.h"

#include "games/plant_lab/kit/BinaryWriter.h"
#include "games/plant_lab/kit/DataManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/savedata/FilePaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void WriteRaw(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) pipkin::fuzz::Fail("cannot write the save file");
}

std::vector<std::uint8_t> Payload(const Gruvio::ApplicationDataManager& data) {
    Gruvio::BinaryWriter writer;
    data.SaveAllData(writer);
    return writer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    const fs::path file = FilePaths::ApplicationSaveData();
    const fs::path backup = DataManager::BackupPathFromPath(file);
    std::error_code ec;
    fs::remove_all(file.parent_path(), ec);
    DataManager::Reset();
    const std::string_view input = pipkin::fuzz::Bytes(data, size);
    std::vector<std::string_view> parts;
    if (size < 2) {
        parts.push_back(input);
    } else {
        const std::size_t n = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
        parts.push_back(input.substr(2, n));
        if (2 + n < size) parts.push_back(input.substr(2 + n));
    }
    if (!parts.empty()) WriteRaw(file, parts[0]);
    if (parts.size() > 1) WriteRaw(backup, parts[1]);

    ApplicationDataManager loaded(nullptr);
    if (loaded.loadedFrom() == DataManager::LoadSource::None) {
        if (fs::exists(file) || fs::exists(backup)) pipkin::fuzz::Fail("an unreadable file was left in place");
        if (!parts.empty() && !fs::exists(DataManager::AsidePathFromPath(file)))
            pipkin::fuzz::Fail("an unreadable file was deleted");
        if (loaded.sceneSaveData().nextId < 2) pipkin::fuzz::Fail("the defaults were not set");
        return 0;
    }
    const auto payload = Payload(loaded);
    if (!loaded.SaveData()) pipkin::fuzz::Fail("a loaded save does not save");
    DataManager::Reset();
    ApplicationDataManager again(nullptr);
    if (again.loadedFrom() != DataManager::LoadSource::File) pipkin::fuzz::Fail("a fresh save does not load");
    if (Payload(again) != payload) pipkin::fuzz::Fail("a save changed on its way through the file");
    return 0;
}
