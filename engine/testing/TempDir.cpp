/*
 * Gives tests a scratch directory, temporary environment values, whole-file reads and writes, and
 * the locations of the source tree and built package. The two classes act in their constructors
 * and undo it in their destructors, so a test's scopes decide how long each effect lasts. Nested
 * overrides of one variable must end in reverse order, since each restores the value it found.
 */
#include "engine/testing/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace engine::testing {

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    std::mt19937_64 rng(rd() ^ static_cast<unsigned long>(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << prefix << "-" << std::hex << rng();
        auto candidate = std::filesystem::temp_directory_path() / name.str();
        std::error_code ec;
        // The result is true only if a directory was newly made, so a name that already exists
        // leads to another attempt instead of being shared and later deleted.
        if (std::filesystem::create_directories(candidate, ec)) {
            m_Path = candidate;
            return;
        }
    }
    throw std::runtime_error("TempDir: could not create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(m_Path, ec);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : m_Name(name) {
    if (const char* old = std::getenv(name)) {
        // Tells a variable that was set to an empty string from one that was unset.
        m_HadOld = true;
        m_Old = old;
    }
    ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (m_HadOld) ::setenv(m_Name.c_str(), m_Old.c_str(), 1);
    else ::unsetenv(m_Name.c_str());
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path SourceDir() {
    if (const char* s = std::getenv("PIPKIN_SOURCE_DIR")) return s;
#ifdef PIPKIN_DEFAULT_SOURCE_DIR
    return PIPKIN_DEFAULT_SOURCE_DIR;
#else
    // Three steps up: from TempDir.cpp to testing, to engine, to the root.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
#endif
}

std::filesystem::path PackageDir() {
    if (const char* s = std::getenv("PIPKIN_PACKAGE_DIR")) return s;
#ifdef PIPKIN_DEFAULT_PACKAGE_DIR
    return PIPKIN_DEFAULT_PACKAGE_DIR;
#else
    return SourceDir() / "build" / "package";
#endif
}

} // namespace engine::testing
