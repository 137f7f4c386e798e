// Crc32: the CRC-32 used by zip and PNG (zlib's crc32), which bundle files and the bundle
// catalogue store. Incremental: start from 0 and feed the bytes piece by piece.
#pragma once

#include "engine/io/Export.h"

#include "engine/io/IoResult.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

class ENGINE_IO_API Crc32 {
public:
    static std::uint32_t Compute(std::string_view bytes) { return Update(0, bytes); }
    static std::uint32_t Update(std::uint32_t crc, std::string_view bytes);
    // The CRC of A followed by B from the CRC of A, the CRC of B and B's length.
    static std::uint32_t Combine(std::uint32_t crcA, std::uint32_t crcB, std::uint64_t lengthB);
    // The CRC (and size) of a whole file, read in pieces.
    static IoResult ComputeFile(const std::filesystem::path& path, std::uint32_t& crc, std::uint64_t* size = nullptr);
};

} // namespace engine
