// Little-endian writes of the save payload's values.
#include "games/plant_lab/kit/BinaryWriter.h"

#include <bit>

namespace Gruvio {

namespace {

// Appends each multi-byte value lowest byte first, using shifts so the layout is the same on any
// host; signed and float values first become unsigned integers of equal width. The int 513 is
// stored as bytes 1, 2, 0, 0.
template <class U>
void PutLittleEndian(std::vector<std::uint8_t>& out, U value) {
    for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

void BinaryWriter::WriteInt32(std::int32_t v) { PutLittleEndian(m_Bytes, static_cast<std::uint32_t>(v)); }
void BinaryWriter::WriteInt64(std::int64_t v) { PutLittleEndian(m_Bytes, static_cast<std::uint64_t>(v)); }
void BinaryWriter::WriteSingle(float v) { PutLittleEndian(m_Bytes, std::bit_cast<std::uint32_t>(v)); }
void BinaryWriter::WriteBoolean(bool v) { m_Bytes.push_back(v ? 1 : 0); }

} // namespace Gruvio
