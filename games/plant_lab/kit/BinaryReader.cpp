// Bounded little-endian reads of the save payload's values.
#include "games/plant_lab/kit/BinaryReader.h"

#include <bit>
#include <cstring>

namespace Gruvio {

namespace {

// Decodes values by copying their bytes through Take and assembling them with shifts, so the
// result does not depend on the host's byte order. Take zeroes the output on failure, and m_Failed
// then blocks further reads until Rewind.
template <class U>
U GetLittleEndian(const std::uint8_t* in) {
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(in[i]) << (8 * i);
    return value;
}

} // namespace

bool BinaryReader::Take(void* out, std::size_t n) {
    // The subtraction cannot wrap, because m_Position only advances past bytes this test has found
    // present.
    if (m_Failed || m_Bytes.size() - m_Position < n) {
        m_Failed = true;
        std::memset(out, 0, n);
        return false;
    }
    std::memcpy(out, m_Bytes.data() + m_Position, n);
    m_Position += n;
    return true;
}

std::int32_t BinaryReader::ReadInt32() {
    std::uint8_t b[4];
    Take(b, sizeof b);
    return static_cast<std::int32_t>(GetLittleEndian<std::uint32_t>(b));
}

std::int64_t BinaryReader::ReadInt64() {
    std::uint8_t b[8];
    Take(b, sizeof b);
    return static_cast<std::int64_t>(GetLittleEndian<std::uint64_t>(b));
}

float BinaryReader::ReadSingle() {
    std::uint8_t b[4];
    Take(b, sizeof b);
    return std::bit_cast<float>(GetLittleEndian<std::uint32_t>(b));
}

bool BinaryReader::ReadBoolean() {
    std::uint8_t b = 0;
    Take(&b, 1);
    return b != 0;
}

std::int32_t BinaryReader::ReadCount(std::size_t minRecordBytes) {
    const std::int32_t n = ReadInt32();
    if (!ok()) return 0;
    // Dividing avoids an overflowing product: with 10 bytes left after the count and 4-byte
    // records, 10 / 4 = 2, so a count of 3 fails. A minRecordBytes of 0 skips the limit and the
    // division.
    if (n < 0 || (minRecordBytes > 0 && static_cast<std::size_t>(n) > remaining() / minRecordBytes)) {
        m_Failed = true;
        return 0;
    }
    return n;
}

} // namespace Gruvio
