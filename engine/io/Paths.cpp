// Paths: resolved on every call from the environment, so a test that changes PIPKIN_HOME or
// PIPKIN_PACKAGE_DIR sees the change at once. Per-user folders are created when asked for.
#include "engine/io/Paths.h"

#include "engine/io/IoLog.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Works out each folder from environment variables, the password database and fixed fallbacks,
// keeping no state between calls. The per-user getters try PipkinHome first, then the desktop
// locations, and pass the result through Ensure; the package getters only build a path. An unset
// variable and an empty one count the same, since both arrive here as an empty string.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Covers a process started without HOME; the temporary folder is the last resort.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return fs::temp_directory_path();
}

// An XDG base-directory variable counts only when it holds an absolute path.
fs::path XdgDir(const char* variable, const fs::path& fallback) {
    fs::path value = Env(variable);
    if (!value.empty() && value.is_absolute()) return value;
    return fallback;
}

// An empty result means the variable is unset and sends callers to the XDG layout. A relative
// value is resolved against the working directory: "run" under /work gives /work/run.
fs::path PipkinHome() {
    std::string home = Env("PIPKIN_HOME");
    if (home.empty()) return {};
    std::error_code ec;
    fs::path absolute = fs::absolute(home, ec);
    return ec ? fs::path(home) : absolute;
}

// Returns the path even when the folder could not be created, so a caller learns of that only when
// its own file access fails.
fs::path Ensure(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) IoLog(IoLogLevel::Warning, "[Paths] Could not create folder " + dir.string() + ": " + ec.message());
    return dir;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs, as xdg-user-dir reads it: a quoted path that may
// begin with $HOME.
fs::path UserDirsPictures() {
    fs::path config = XdgDir("XDG_CONFIG_HOME", HomeDir() / ".config") / "user-dirs.dirs";
    std::ifstream in(config);
    std::string line;
    // A missing file ends the loop at once and gives the empty path.
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        // The length test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With home /home/u, "$HOME/Photos" keeps "/Photos" after the five characters and becomes
        // /home/u/Photos.
        if (value.rfind("$HOME", 0) == 0) value = HomeDir().string() + value.substr(5);
        fs::path path = value;
        // A relative entry is passed over and the search goes on to later lines.
        if (path.is_absolute()) return path;
    }
    return {};
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

} // namespace

fs::path Paths::persistentDataPath() {
    if (fs::path home = PipkinHome(); !home.empty()) return Ensure(home / "data");
    return Ensure(XdgDir("XDG_DATA_HOME", HomeDir() / ".local" / "share") / "pipkin");
}

fs::path Paths::temporaryCachePath() {
    if (fs::path home = PipkinHome(); !home.empty()) return Ensure(home / "cache");
    return Ensure(XdgDir("XDG_CACHE_HOME", HomeDir() / ".cache") / "pipkin");
}

fs::path Paths::externalStoragePath() {
    if (fs::path home = PipkinHome(); !home.empty()) return Ensure(home / "external");
    return Ensure(persistentDataPath() / "external");
}

fs::path Paths::picturesPath() {
    if (fs::path home = PipkinHome(); !home.empty()) return Ensure(home / "pictures");
    // The empty fallback lets an unset or relative variable fall through to the user-dirs entry.
    if (fs::path dir = XdgDir("XDG_PICTURES_DIR", {}); !dir.empty()) return Ensure(dir);
    if (fs::path dir = UserDirsPictures(); !dir.empty()) return Ensure(dir);
    return Ensure(HomeDir() / "Pictures");
}

fs::path Paths::packagePath() {
    // Taken as given, without checking that the folder exists.
    if (std::string dir = Env("PIPKIN_PACKAGE_DIR"); !dir.empty()) return dir;
    std::error_code ec;
    if (fs::path exeDir = ExecutableDir(); !exeDir.empty() && fs::is_directory(exeDir / "package", ec))
        return exeDir / "package";
#ifdef PIPKIN_BUILD_PACKAGE_DIR
    return PIPKIN_BUILD_PACKAGE_DIR;
#else
    return ExecutableDir() / "package";
#endif
}

fs::path Paths::streamingAssetsPath() { return packagePath() / "StreamingAssets"; }

} // namespace engine
