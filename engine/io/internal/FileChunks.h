// Reading a whole file in 1 MB pieces, for the checksums that are computed over files (CRC-32,
// MD5) without holding the file in memory.
#pragma once

#include "engine/io/IoResult.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::file_chunks {

// Hands each piece of the file to `consume` in order; a `consume` that answers false stops the read
// and gives `stoppedError`. Fails with "Could not open <path>" or "Could not read <path>".
template <class Consume>
IoResult ForEachChunk(const std::filesystem::path& path, Consume&& consume, const std::string& stoppedError = {}) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return IoResult::Fail("Could not open " + path.string());
    std::vector<char> buffer(1 << 20);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::streamsize n = in.gcount();
        if (n <= 0) break;
        if (!consume(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return IoResult::Fail(stoppedError);
    }
    if (in.bad()) return IoResult::Fail("Could not read " + path.string());
    return IoResult::Ok();
}

} // namespace engine::file_chunks
