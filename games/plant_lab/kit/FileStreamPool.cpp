// The store's open files.
#include "games/plant_lab/kit/FileStreamPool.h"

#include <system_error>

namespace Gruvio {

// Streams are opened once and kept in a map that owns them, so the returned pointer lasts only
// until the path is released or the pool goes. A failed open is not remembered, and the next call
// tries again.
std::fstream* FileStreamPool::AcquireStream(const std::filesystem::path& path) {
    auto it = m_Streams.find(path.string());
    if (it != m_Streams.end()) {
        // The error state goes first, because a seek does nothing on a stream that has failed.
        it->second->clear();
        it->second->seekg(0);
        it->second->seekp(0);
        return it->second.get();
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Opening for both reading and writing does not create a file, so an empty one is made
    // beforehand; append mode keeps any content.
    if (!std::filesystem::exists(path, ec)) std::ofstream(path, std::ios::binary | std::ios::app).close();
    auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream->is_open()) return nullptr;
    auto* raw = stream.get();
    m_Streams.emplace(path.string(), std::move(stream));
    return raw;
}

void FileStreamPool::ReleaseStream(const std::filesystem::path& path) { m_Streams.erase(path.string()); }

} // namespace Gruvio
