// Diagnostics: the build errors and warnings found so far, each naming the file it concerns, so
// one run reports every problem rather than stopping at the first. Warnings (art read
// approximately, elements left out) do not stop a build unless it is strict.
#pragma once

#include "tools/content_build/Export.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace pipkin::content {

struct BuildError {
    std::string file; // the file on disk the error is about; may be empty for a general error
    std::string message;
};
using BuildWarning = BuildError;

class CONTENT_BUILD_API Diagnostics {
public:
    void Error(const std::filesystem::path& file, std::string message);
    void Warning(const std::filesystem::path& file, std::string message);
    bool ok() const;
    std::vector<BuildError> errors() const;
    std::vector<BuildWarning> warnings() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<BuildError> m_Errors;
    std::vector<BuildWarning> m_Warnings;
};

} // namespace pipkin::content
