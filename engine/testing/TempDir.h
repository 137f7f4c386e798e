// A fresh directory under the system temp folder, removed when the test ends.
// Tests point the app's data folders at one of these so they never touch a real home.
#pragma once

#include "engine/testing/Export.h"

#include <filesystem>
#include <string>

namespace engine::testing {

class PIPKIN_TESTING_API TempDir {
public:
    explicit TempDir(const std::string& prefix = "pipkin-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& child) const { return m_Path / child; }

private:
    std::filesystem::path m_Path;
};

// Sets an environment variable for the lifetime of the object, restoring the old value after.
class PIPKIN_TESTING_API ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_Name;
    bool m_HadOld = false;
    std::string m_Old;
};

// Reads a whole file; empty on failure.
PIPKIN_TESTING_API std::string ReadFile(const std::filesystem::path& path);
PIPKIN_TESTING_API void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Where the repository and the built package are (set by CTest; falls back to the build layout).
PIPKIN_TESTING_API std::filesystem::path SourceDir();
PIPKIN_TESTING_API std::filesystem::path PackageDir();

} // namespace engine::testing
