// FileStreamPool: the store's open files by path (exact text), so that a file read again is not
// opened again. A stream is opened for reading and writing, the file and its folders made when
// missing, and stays open until it is released or the pool goes (which closes every stream). A
// file replaced by a rename must be released, or its old stream would read the old bytes.
#pragma once

#include "games/plant_lab/Export.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API FileStreamPool {
public:
    FileStreamPool() = default;
    FileStreamPool(const FileStreamPool&) = delete;
    FileStreamPool& operator=(const FileStreamPool&) = delete;

    // The open stream at position 0 (its error state cleared); null when the file cannot be opened.
    std::fstream* AcquireStream(const std::filesystem::path& path);
    // Closes the stream and forgets it; nothing for a path not held.
    void ReleaseStream(const std::filesystem::path& path);
    bool Holds(const std::filesystem::path& path) const { return m_Streams.count(path.string()) > 0; }
    std::size_t size() const { return m_Streams.size(); }

private:
    std::map<std::string, std::unique_ptr<std::fstream>> m_Streams;
};

} // namespace Gruvio
