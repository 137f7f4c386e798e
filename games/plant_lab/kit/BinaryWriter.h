// BinaryWriter: a growing in-memory stream of little-endian values (int 4 bytes, int64 8, float an
// IEEE single, bool one byte written as 0 or 1), as the save file's payload is laid out.
#pragma once

#include "games/plant_lab/Export.h"

#include <cstdint>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API BinaryWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);
    void WriteBoolean(bool value);
    // An enumeration as its int.
    template <class E>
    void WriteEnum(E value) {
        WriteInt32(static_cast<std::int32_t>(value));
    }

    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    std::size_t position() const { return m_Bytes.size(); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

} // namespace Gruvio
