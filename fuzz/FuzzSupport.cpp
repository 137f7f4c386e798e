/*
 * Gives fuzz targets a process to run in and the small helpers they share. Prepare comes first: it
 * makes a temporary home folder, points the environment at it and selects drivers that need no
 * display or sound. The stored folder path also marks that this has been done, so further calls
 * return at once. Home is empty until then.
 */
#include "FuzzSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/testing/LinkedLibraries.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace pipkin::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path& HomeFolder() {
    static fs::path path;
    return path;
}

void RemoveHome() {
    // The error code overload keeps a failed removal from throwing while the process exits.
    std::error_code ec;
    if (!HomeFolder().empty()) fs::remove_all(HomeFolder(), ec);
}

} // namespace

void Prepare() {
    if (!HomeFolder().empty()) return;
    PipkinRegisterLinkedLibraries();
    engine::Debug::SetPrintEnabled(false);
    // In memory where the system has a memory file system: a target may write a file per input.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    // mkdtemp writes the final name over the X characters, so the string must be writable and
    // holds the real path afterwards.
    std::string pattern = (base / "pipkin-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    HomeFolder() = pattern;
    ::setenv("PIPKIN_HOME", pattern.c_str(), 1);
    // No package: a target that looks something up in the built-in resources finds nothing.
    ::setenv("PIPKIN_PACKAGE_DIR", (HomeFolder() / "no-package").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Registered after HomeFolder has made its static, so the handler runs before that path is
    // destroyed.
    std::atexit(RemoveHome);
}

const fs::path& Home() { return HomeFolder(); }

// Cuts at most maxParts - 1 times and leaves later NULs in the last part: "a\0b\0c" with 2 gives
// "a" and "b\0c". There is always at least one part, and the parts point into the input.
std::vector<std::string_view> SplitAtNul(std::string_view input, std::size_t maxParts) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    parts.push_back(input);
    return parts;
}

void EndFrame() { engine::Engine::Frame(0.0); }

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

engine::Ref<engine::ScriptableObject> StoredObject(std::string_view input, std::string_view what) {
    std::string error;
    engine::Ref<engine::ScriptableObject> object = engine::ScriptableObject::FromJson(std::string(input), error);
    // Refusing the input is fine, but only with a reason; callers must expect null.
    if (!object && error.empty()) Fail("a refused " + std::string(what) + " gives no reason");
    return object;
}

} // namespace pipkin::fuzz
