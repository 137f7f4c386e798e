// Fuzz target: the preference file (engine::PlayerPrefs over persistentDataPath()/prefs.sqlite).
// The input is the file as the app finds it at start; the app then reads a value, changes three
// and saves. Property checked: whatever the file held (damaged, of another layout, or of odd
// values), what the app saved reads back at the next start, unless the save said it failed.
#include "FuzzSupport.h"

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) pipkin::fuzz::Fail("cannot write the preference file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::PlayerPrefs;
    PlayerPrefs::ResetForTesting();
    const fs::path folder = engine::Paths::persistentDataPath();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    WriteFile(folder / "prefs.sqlite", pipkin::fuzz::Bytes(data, size));

    PlayerPrefs::GetInt("Pipkin.LaunchCount");
    PlayerPrefs::GetFloat("Pipkin.MusicVolume");
    PlayerPrefs::GetString("Pipkin.Language");
    PlayerPrefs::HasKey("fuzz.text");
    PlayerPrefs::SetString("fuzz.text", "1e5 of them");
    PlayerPrefs::SetInt("fuzz.count", -7);
    PlayerPrefs::SetFloat("fuzz.volume", 0.25f);
    const bool saved = PlayerPrefs::Flush();

    PlayerPrefs::ResetForTesting();
    if (saved && (PlayerPrefs::GetString("fuzz.text") != "1e5 of them" || PlayerPrefs::GetInt("fuzz.count") != -7 ||
                  PlayerPrefs::GetFloat("fuzz.volume") != 0.25f))
        pipkin::fuzz::Fail("saved preferences do not read back at the next start");
    PlayerPrefs::ResetForTesting();
    return 0;
}
