// Crc32 over libdeflate, whose CRC uses the processor's carry-less multiply: bundles are checked
// whole when they open, so this sits on the load path of every game. Same values as zlib's crc32.
#include "engine/io/Crc32.h"

#include <libdeflate.h>

#include <fstream>
#include <vector>

namespace engine {

std::uint32_t Crc32::Update(std::uint32_t crc, std::string_view bytes) {
    return static_cast<std::uint32_t>(::libdeflate_crc32(crc, bytes.data(), bytes.size()));
}

IoResult Crc32::ComputeFile(const std::filesystem::path& path, std::uint32_t& crc, std::uint64_t* size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return IoResult::Fail("Could not open " + path.string());
    std::vector<char> buffer(1 << 20);
    std::uint32_t value = 0;
    std::uint64_t total = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::streamsize n = in.gcount();
        if (n <= 0) break;
        value = Update(value, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        total += static_cast<std::uint64_t>(n);
    }
    if (in.bad()) return IoResult::Fail("Could not read " + path.string());
    crc = value;
    if (size) *size = total;
    return IoResult::Ok();
}

} // namespace engine
