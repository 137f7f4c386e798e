// Diagnostics: a locked list, since assets are imported on several threads.
#include "tools/content_build/Diagnostics.h"

namespace pipkin::content {

// The lock is held until the method returns, so import threads can report at the same time;
// entries stand in the order the threads got the lock.
void Diagnostics::Error(const std::filesystem::path& file, std::string message) {
    std::lock_guard lock(m_Mutex);
    m_Errors.push_back({file.string(), std::move(message)});
}

void Diagnostics::Warning(const std::filesystem::path& file, std::string message) {
    std::lock_guard lock(m_Mutex);
    m_Warnings.push_back({file.string(), std::move(message)});
}

// Returns a copy made under the lock, so a caller can walk it while other threads go on adding.
std::vector<BuildWarning> Diagnostics::warnings() const {
    std::lock_guard lock(m_Mutex);
    return m_Warnings;
}

// Warnings do not count here, and a true answer can turn false while imports are still running.
bool Diagnostics::ok() const {
    std::lock_guard lock(m_Mutex);
    return m_Errors.empty();
}

std::vector<BuildError> Diagnostics::errors() const {
    std::lock_guard lock(m_Mutex);
    return m_Errors;
}

} // namespace pipkin::content
