// Diagnostics: the build errors found so far, each naming the file it concerns, so one run
// reports every problem rather than stopping at the first.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace pipkin::content {

struct BuildError {
    std::string file; // the file on disk the error is about; may be empty for a general error
    std::string message;
};

class Diagnostics {
public:
    void Error(const std::filesystem::path& file, std::string message);
    bool ok() const;
    std::vector<BuildError> errors() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<BuildError> m_Errors;
};

} // namespace pipkin::content
