// Crc32 over libdeflate, whose CRC uses the processor's carry-less multiply: bundles are checked
// whole when they open, so this sits on the load path of every game. Same values as zlib's crc32.
#include "engine/io/Crc32.h"

#include "engine/io/internal/FileChunks.h"

#include <libdeflate.h>
#include <zlib.h>

namespace engine {

std::uint32_t Crc32::Update(std::uint32_t crc, std::string_view bytes) {
    return static_cast<std::uint32_t>(::libdeflate_crc32(crc, bytes.data(), bytes.size()));
}

std::uint32_t Crc32::Combine(std::uint32_t crcA, std::uint32_t crcB, std::uint64_t lengthB) {
    return static_cast<std::uint32_t>(::crc32_combine(crcA, crcB, static_cast<z_off_t>(lengthB)));
}

IoResult Crc32::ComputeFile(const std::filesystem::path& path, std::uint32_t& crc, std::uint64_t* size) {
    std::uint32_t value = 0;
    std::uint64_t total = 0;
    IoResult r = file_chunks::ForEachChunk(path, [&](std::string_view chunk) {
        value = Update(value, chunk);
        total += chunk.size();
        return true;
    });
    if (!r) return r;
    crc = value;
    if (size) *size = total;
    return IoResult::Ok();
}

} // namespace engine
